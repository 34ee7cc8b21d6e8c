/*
 * Runs and draws effects that a character or the engine puts into the fight. Each update moves the
 * effect or holds it to its anchor, refreshes its transform, and then counts its lifetime. An
 * effect is filled in first, given its place by `moveToAnchor`, and handed over by `addToFight`,
 * which takes ownership.
 */
#include "chara/explod.h"

#include <utility>

#include "chara/chara.h"
#include "chara/fight_view.h"
#include "fight/fight_task.h"
#include "graphics/render_state.h"
#include "graphics/screen.h"
#include "platform/random.h"
#include "stage/camera.h"

namespace {

/// Longer than any SuperPause that is meant to end.
constexpr int kSystemSuperMoveTime = 99999;

/// A spread of 0 draws no random number.
float randomShift(int spread) {
  // For a random number that is not negative, a spread of 10 gives -5 to 4 and a spread of 5 gives
  // -2 to 2.
  const int shift = spread == 0 ? 0 : nextRandom() % spread - spread / 2;
  return static_cast<float>(shift);
}

/// The x of a screen anchor plus the offset, from the centre. Only `Back` mirrors the offset.
std::optional<float> fromScreenCentre(PosType type, float offset, float facing) {
  switch (type) {
    case PosType::Front: return offset + kScreenCentreX * facing;
    // With a facing of -1 and an offset of 10, `Back` gives `kScreenCentreX` - 10, whereas `Front`
    // gives 10 - `kScreenCentreX`.
    case PosType::Back: return (offset - kScreenCentreX) * facing;
    case PosType::Left: return offset - kScreenCentreX;
    case PosType::Right: return offset + kScreenCentreX;
    default: return std::nullopt;
  }
}

}  // namespace

Explod::Explod(gmChara* creator) : SpawnedAnimation(TASK_EXPLOD, creator), ShadowCaster(*creator) {}

void Explod::useCommonEffects() {
  const gmGameTaskGame* fight = getCurrentFight();
  spriteArchive = fight ? fight->getFightFxSprites() : nullptr;
  animSet = fight ? fight->getFightFxAnims() : nullptr;
}

int Explod::update(int /*arg*/) {
  if (animPlayer) move();
  updateTransform();
  countLifetime();
  // Spent after the move, so a `superMoveTime` of 1 still lets the explod move in this update.
  spendMoveTime(superMoveTime, pauseMoveTime);
  return 0;
}

bool Explod::canMove() const {
  const PauseKind pause = currentPause();
  // Only a pause or the creator's hit pause holds an explod, so most need not look at the creator.
  if (pause == PauseKind::None && ignoreHitPause) return true;
  const auto* creator = static_cast<const gmChara*>(owner.live());
  // Once the creator is gone, not even a pause holds the explod.
  if (!creator) return true;
  if (!ignoreHitPause && creator->hitPauseTime != 0) return false;
  if (pause == PauseKind::SuperPause) return superMove || superMoveTime > 0;
  return pause != PauseKind::Pause || pauseMoveTime > 0;
}

void Explod::move() {
  const bool moving = canMove();
  if (moving) animPlayer->tick();
  if (bindTime == 0) {
    if (moving) pos = vecAdd(pos, vel);
  } else {
    // With its owner deleted, an explod bound to a character stays put, but its bind time still
    // runs down.
    if (owner.live() || !isCharacterAnchor(bindType)) moveToAnchor();
    if (bindTime > 0) --bindTime;
  }
  // It gathers speed even while it is held or bound.
  vel = vecAdd(vel, accel);
}

void Explod::moveToAnchor() {
  if (isCharacterAnchor(bindType)) {
    const auto* anchor = static_cast<const gmChara*>(getOwner());
    if (anchor && bindType == PosType::P2) anchor = anchor->getEnemy();
    if (anchor) moveBeside(*anchor, bindOffset);
  } else if (const auto x = fromScreenCentre(bindType, bindOffset.x, offsetFacing)) {
    const gmCamera& camera = getCamera();
    // `pos.y` is measured from the ground line: with the camera at 0, an offset of 30 and a ground
    // line of 200, it becomes -170.
    pos = {camera.x + *x, camera.y + bindOffset.y - groundLine, 1};
  }
}

void Explod::scatter(int spreadX, int spreadY) {
  randomX = spreadX;
  randomY = spreadY;
  // The shift goes into `pos` and not `bindOffset`, so placing the explod at a screen anchor again
  // discards it.
  pos.x += randomShift(spreadX);
  pos.y += randomShift(spreadY);
}

void Explod::updateTransform() {
  refreshGroundLine();
  if (animPlayer) place(vFacing, facing);
}

// A Pause stops the lifetime; a SuperPause does not, even while it holds the explod still.
void Explod::countLifetime() {
  // A `removeTime` of 1 reaches 0 in one update, and the explod finishes in the next.
  if (!animPlayer || removeTime == 0) {
    finish();
    return;
  }
  if (currentPause() == PauseKind::Pause) return;
  if (removeTime > 0) {
    --removeTime;
  } else if (removeTime == kRemoveAtAnimEnd && animPlayer->getAnimTime() == 0) {
    // Without a player the next update neither moves nor places the explod, and goes on to
    // `finish`.
    animPlayer.reset();
    removeTime = 0;
  }
}

void Explod::draw(SDL_Surface* /*target*/, int layer) {
  const gmAirElement* frame = currentFrame();
  if (layer != kBackLayer || !frame) return;
  // Lives until the function returns, so the shadow and the frame are lit alike.
  const SuperPauseLighting lighting(*this);
  setTransparent(true);

  // The shadow is drawn first so that the frame covers it, and the blend it sets is replaced
  // below.
  if (castsShadow && areShadowsShown()) {
    applyShadowBlend(groundLine, pos.y);
    frame->drawTransformed(shadowMatrix(transform, groundLine));
  }
  if (trans <= kFrameTrans) {
    frame->applyBlend();
  } else {
    setBlendMode(transMode, transDest, transSource);
  }
  frame->drawTransformed(transform);
}

std::unique_ptr<Explod> makeSystemExplod(gmChara& creator, const sVECTOR& offset) {
  auto explod = std::make_unique<Explod>(&creator);
  explod->id = SYSTEM_EXPLOD_ID;
  explod->removeTime = Explod::kRemoveAtAnimEnd;
  explod->facing = creator.facing;
  explod->offsetFacing = static_cast<float>(creator.facing);
  explod->bindOffset = {offset.x, offset.y, 1};
  // Needs the facing and offset set above. `bindType` is still `P1` and `bindTime` 0, so the
  // explod is placed beside the creator once and does not follow it.
  explod->moveToAnchor();
  explod->ignoreHitPause = true;
  explod->superMoveTime = kSystemSuperMoveTime;
  explod->setPriority(wrapAdd(creator.getPriority(), 1));
  return explod;
}

bool hasRoomForExplod(const gmChara& spawner) {
  // Needs a running fight, as does `addToFight`.
  return getCurrentFight()->hasRoomFor(TASK_EXPLOD, spawner.playerIndex);
}

void addToFight(std::unique_ptr<Explod> explod) {
  explod->updateTransform();
  getCurrentFight()->addObject(std::move(explod));
}
