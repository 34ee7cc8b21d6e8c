#include <array>
#include <utility>

#include "chara/chara.h"
#include "core/next_task.h"
#include "fight/fight_task.h"
#include "fight/lifebar_screen.h"
#include "input/key_system.h"
#include "platform/numbers.h"
#include "selection/screen_result.h"
#include "stage/stage.h"

namespace {

CameraSubject cameraSubjectOf(const gmChara& fighter) {
  const bool unrestricted = fighter.screenBoundTime <= 0;
  return {.x = fighter.pos.x,
          .y = fighter.pos.y,
          .facing = fighter.facing,
          .frontWidth = fighter.frontWidth,
          .backWidth = fighter.backWidth,
          .followX = unrestricted || fighter.moveCameraX,
          .followY = unrestricted || fighter.moveCameraY};
}

/// Asks for what the hit pass reads first of an attack, without waiting for it: its claim, and
/// whom it may hit.
void prefetchAttack(const gmHitDef& attack) {
  __builtin_prefetch(&attack.retired);
  __builtin_prefetch(&attack.affectTeam);
}

int leaveFight() {
  setNextTask(TaskKind::Title, toCode(screenAfterFight(getGameMode())));
  return kTaskEnded;
}

}  // namespace

int gmGameTaskGame::update(int arg) {
  if (getKeySystem().key[0].pressed & kKeyEsc) return leaveFight();

  stage_->updateCamera(std::array{cameraSubjectOf(*players[0]), cameraSubjectOf(*players[1])});
  resolveHits();
  updateObjects(arg);
  if (!stepRound()) return leaveFight();

  if (pauseKind == PauseKind::None) gameTime = wrapAdd(gameTime, 1);
  mergePendingTasks();
  sweepFinishedObjects();
  stepPause();
  getCamera().update(kOneTick);
  return 0;
}

// No object of a fight ends the task, so their results carry nothing.
void gmGameTaskGame::updateObjects(int arg) {
  const size_t count = microTasks_.size();
  for (size_t index = 0; index < count; ++index) {
    if (index + 1 < count) prefetchLeading(*microTasks_[index + 1]);
    microTasks_[index]->update(arg);
  }
}

void gmGameTaskGame::resolveHits() {
  if (hitDefs.empty()) return;
  gatherDefenders();

  // A hit can run scripts at once. What they append to the list waits for the next pass.
  std::array<size_t, 2> hitsLeft{kMaxHitsPerPass, kMaxHitsPerPass};
  const size_t count = hitDefs.size();
  for (size_t index = 0; index < count; ++index) {
    // A swarm's attacks lie far apart; the next is fetched while this one is tried.
    if (index + 1 < count) prefetchAttack(*hitDefs[index + 1]);
    gmHitDef& attack = *hitDefs[index];
    const gmChara* attacker = attack.owner.live();
    if (!attacker) attack.retired = true;
    if (attack.retired) continue;
    size_t& sideHitsLeft = hitsLeft.at(static_cast<size_t>(attacker->playerIndex));
    if (sideHitsLeft == 0) continue;

    // Its own side would refuse it one by one, which a swarm of helpers could not afford.
    const bool enemiesOnly = attack.affectTeam == AffectTeam::Enemy;
    tryAttack(attack, *attacker, enemiesOnly ? opponents_[attacker->playerIndex] : everybody_,
              sideHitsLeft);
  }
  std::erase_if(hitDefs, [](const auto& attack) { return attack->retired; });
}

// Where neither the attack's boxes can reach the defender's nor a miss would have it guard, trying
// the attack changes nothing, and the defender is passed over without being read.
void gmGameTaskGame::tryAttack(gmHitDef& attack, const gmChara& attacker,
                               std::span<const uint32_t> defenders, size_t& hitsLeft) {
  BoxBounds reach;
  uint64_t reachStamp = contactStamp_ - 1;
  for (const uint32_t place : defenders) {
    DefenderView& defender = defenders_[place];
    if (defender.stamp != contactStamp_) {
      defender.body = bodyBounds(*defender.chara);
      defender.guardsWhenMissed = defender.chara->guardsWhenMissed();
      defender.stamp = contactStamp_;
    }
    if (reachStamp != contactStamp_) {
      reach = attackBounds(attacker);
      reachStamp = contactStamp_;
    }
    if (!defender.guardsWhenMissed && !reach.mayMeet(defender.body)) continue;
    if (defender.chara->applyHitDef(attack)) {
      attack.retired = true;
      ++contactStamp_;
      if (--hitsLeft == 0) return;
    }
  }
}

void gmGameTaskGame::gatherDefenders() {
  characters_.clear();
  collectCharacters(characters_);
  // Every view is out of date.
  ++contactStamp_;
  defenders_.clear();
  everybody_.clear();
  for (std::vector<uint32_t>& opponents : opponents_) opponents.clear();
  for (gmChara* chara : characters_) {
    const auto place = static_cast<uint32_t>(defenders_.size());
    defenders_.push_back({.chara = chara, .stamp = contactStamp_ - 1});
    everybody_.push_back(place);
    opponents_[1 - chara->playerIndex].push_back(place);
  }
}

// A first update may spawn more objects, which makes the list grow under the loop.
void gmGameTaskGame::mergePendingTasks() {
  size_t merged = 0;
  while (merged < pendingTasks_.size()) {
    pendingTasks_[merged]->update(kOneTick);
    pendingTasks_[merged]->pending = false;
    microTasks_.push_back(std::move(pendingTasks_[merged++]));
  }
  pendingTasks_.clear();
}

void gmGameTaskGame::sweepFinishedObjects() {
  if (!index_.hasFinished()) return;
  index_.dropFinished();
  std::erase_if(microTasks_, [](const auto& object) { return object->isFinished(); });
}

void gmGameTaskGame::draw(SDL_Surface* target) {
  const int flags = getAssertSpecialFlags();
  flagsWhileDrawing_ = flags;
  gmGameTask::draw(target);
  flagsWhileDrawing_.reset();

  if (!(flags & kAssertNoBarDisplay)) lifebarScreen_->draw(getRoundPhase(), verdict_, roundTimer);
}

int gmGameTaskGame::getAssertSpecialFlags() const {
  if (flagsWhileDrawing_) return *flagsWhileDrawing_;
  int flags = 0;
  for (const auto* characters : {&index_.fighters, &index_.helpers}) {
    for (const gmChara* chara : *characters) {
      if (isAlive(chara)) flags |= chara->assertSpecialFlags;
    }
  }
  return flags;
}

bool gmGameTaskGame::hidesBackground() const { return getAssertSpecialFlags() & kAssertNoBG; }

bool gmGameTaskGame::hidesForeground() const { return getAssertSpecialFlags() & kAssertNoFG; }
