#include "chara/impact.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "chara/chara.h"
#include "chara/explod.h"
#include "chara/received_hit.h"
#include "fight/fight_task.h"
#include "graphics/sound_archive.h"
#include "stage/camera.h"

namespace {

/// A hit cuts off whatever the defender is saying on this channel.
constexpr int kVoiceChannel = 0;

/// The one of three states that goes with a state type; none for a character lying down.
std::optional<int> byStance(StateType type, int standing, int crouching, int air) {
  if (type == StateType::Standing) return standing;
  if (type == StateType::Crouching) return crouching;
  if (type == StateType::Air) return air;
  return std::nullopt;
}

std::optional<int> getHitState(StateType type, HitTypeCode hitType) {
  if (type == StateType::Lying) return kStateHitLying;
  if (hitType == HitTypeCode::Trip) return kStateHitTripped;
  if (hitType != HitTypeCode::High && hitType != HitTypeCode::Low) return std::nullopt;
  return byStance(type, kStateHitStanding, kStateHitCrouching, kStateHitAir);
}

std::optional<int> guardState(StateType type) {
  return byStance(type, kStateGuardStanding, kStateGuardCrouching, kStateGuardAir);
}

int afterDefence(int damage, float defenceMul) {
  if (defenceMul == 0 || std::isnan(defenceMul)) return damage;
  return clampToInt(static_cast<float>(damage) / defenceMul);
}

}  // namespace

void Impact::hit() {
  turnBoth();
  markContact(false, attack_.pauseTime[0]);
  attacker_.hitCount = wrapAdd(attacker_.hitCount, attack_.numHits);

  playSound(attack_.hitSoundCommon, attack_.hitSound);
  addSpark(attack_.sparkCommon, attack_.sparkNo,
           defender_.pos.x + attacker_.forward(static_cast<float>(attack_.sparkXY[0])));
  shakeScreen();
  defender_.stopSound(kVoiceChannel);
  getCurrentFight()->removeExplodsOnGetHit(defender_);

  recordHit(defender_, attack_, attacker_.facing);
  takeDamage(attack_.hitDamage, attack_.kill);
  changeStates();
}

void Impact::guard() {
  markContact(true, attack_.guardPauseTime[0]);
  playSound(attack_.guardSoundCommon, attack_.guardSound);
  addSpark(attack_.guardSparkCommon, attack_.guardSparkNo, guardSparkX());

  recordGuard(defender_, attack_, attacker_.facing);
  takeDamage(attack_.guardDamage, attack_.guardKill);
  defender_.setMoveType(MoveType::Hit);
  defender_.reactWith(guardState(defender_.stateType));
}

void Impact::turnBoth() {
  if (attack_.p1Facing < 0) attacker_.facing = wrapNeg(attacker_.facing);
  if (attack_.p2Facing != 0) defender_.facing = wrapMul(attack_.p2Facing, attacker_.facing);
}

void Impact::markContact(bool guarded, int hitPause) {
  gmHitDef& state = attacker_.hitState;
  state.targets.push_back({attack_.id, &defender_});
  state.moveContact = 1;
  state.moveGuarded = guarded;
  state.moveHit = !guarded;
  attacker_.hitPauseTime = hitPause;
}

void Impact::playSound(bool common, const std::array<int, 2>& sound) const {
  const auto [group, number] = sound;
  if (!common) {
    attacker_.playSound(group, number, kAnyChannel, 0);
  } else if (const gmSoundArchive* sounds = getCurrentFight()->getCommonSounds()) {
    sounds->play(kSystemChannelGroup, group, number);
  }
}

// The spark belongs to the defender, but takes its art, facing and height from the attacker, and
// the attacker's side makes room for it: the side that lands the hits pays for them, and a side
// that is out of room never keeps its opponent's sparks from showing.
void Impact::addSpark(bool common, int action, float x) const {
  if (action < 0 || !hasRoomForExplod(attacker_)) return;
  auto spark = std::make_unique<Explod>(&defender_);
  spark->side = attacker_.playerIndex;
  spark->spriteArchive = attacker_.spriteArchive;
  spark->animSet = attacker_.animSet;
  if (common) spark->useCommonEffects();
  spark->play(action);

  spark->id = SYSTEM_EXPLOD_ID;
  spark->removeTime = Explod::kRemoveAtAnimEnd;
  spark->ignoreHitPause = true;
  spark->superMove = false;
  spark->facing = attacker_.facing;
  spark->offsetFacing = static_cast<float>(attacker_.facing);
  const auto [offsetX, offsetY] = attack_.sparkXY;
  spark->bindOffset = {static_cast<float>(offsetX), static_cast<float>(offsetY), 1};
  spark->pos = {x, attacker_.pos.y + spark->bindOffset.y, 1};
  spark->setPriority(wrapAdd(attacker_.getPriority(), 1));
  addToFight(std::move(spark));
}

// The width is the defender's, but it is the attacking fighter's state type that picks which.
float Impact::guardSparkX() const {
  const bool fromAir = attacker_.getRootChara()->stateType == StateType::Air;
  const float width =
      defender_.getConstFloat(fromAir ? ConstantSlot::SizeAirFront : ConstantSlot::SizeGroundFront);
  return defender_.pos.x + defender_.forward(width) +
         defender_.forward(static_cast<float>(attack_.sparkXY[0]));
}

void Impact::shakeScreen() const {
  if (attack_.envShakeTime < 1) return;
  getCamera().startShake(attack_.envShakeTime, static_cast<float>(attack_.envShakeAmpl),
                         attack_.envShakeFreq, attack_.envShakePhase);
}

void Impact::takeDamage(int damage, bool canKill) {
  defender_.addLife(-int64_t{afterDefence(damage, defender_.defenceMul)}, canKill);
  // Here the lower limit wins even over a maximum that lies below it.
  defender_.life = std::max(defender_.life, canKill ? 0 : 1);
}

// The states that the attack names are entered at once; a get-hit state waits for the next step.
void Impact::changeStates() {
  if (attack_.p1StateNo >= 0) {
    attacker_.requestedStateNo = attack_.p1StateNo;
    attacker_.stepStates();
  }
  if (attack_.p2StateNo >= 0) {
    defender_.setStateOwner(attacker_.getRootChara());
    defender_.requestedStateNo = attack_.p2StateNo;
    defender_.stepStates();
  } else {
    defender_.setStateOwner(nullptr);
    defender_.reactWith(getHitState(defender_.stateType, defender_.hitState.gotType));
  }
}
