/*
 * Drives a real fight frame by frame: `restart` builds it, and `step` advances it one tick at a
 * time, updating the keys first so that the fight sees this frame's input. The folder is the first
 * member, so the files exist before the fight is built and outlast it. Once the fight has ended,
 * `step` does nothing until `restart` clears that flag.
 */
#include "support/fight_rig.h"

#include <stdexcept>
#include <utility>

#include "core/next_task.h"
#include "graphics/screen.h"
#include "input/key_system.h"
#include "support/held_keys.h"

namespace {

/// Far more than the intro and the countdown take together, unless an intro never ends.
constexpr int kPatience = 1000;

}  // namespace

FightRig::FightRig(const FightSetup& setup) : folder_(setup) { restart(); }

FightRig::FightRig(std::string_view p1States, std::string_view p2States)
    : FightRig({.p1 = {.states = std::string(p1States)}, .p2 = {.states = std::string(p2States)}}) {
}

FightRig::~FightRig() = default;

void FightRig::restart() {
  fight_ = std::make_unique<gmGameTaskGame>();
  ended_ = false;
  resetEngine();
  setNextTask(TaskKind::Fight, gmGameTaskGame::kBuildFight);
  if (fight_->init(gmGameTaskGame::kBuildFight) != 0) throw std::runtime_error("No fight");
}

void FightRig::step(int frames) {
  for (; frames > 0 && !ended_; --frames) {
    getKeySystem().update();
    ended_ = fight_->update(kOneTick) != 0;
  }
}

void FightRig::skipToFighting() {
  for (int frames = 0; fight_->roundState < RoundState::Fighting; ++frames) {
    // An ended fight lands here too, as `step` then returns at once while this count goes on.
    if (frames == kPatience) throw std::runtime_error("The fighting never starts");
    step();
  }
}

void FightRig::enterState(gmChara& chara, int stateNo) {
  chara.requestedStateNo = stateNo;
  step();
}

void FightRig::hold(KeyBits keys, int player) {
  // `restart` resets the key system, so keys must be held again after it.
  getKeySystem().setInputDevice(player, std::make_unique<HeldKeys>(keys));
}

void FightRig::draw() {
  clearScreen();
  fight_->draw(screenSurface());
}

gmChara& FightRig::spawnHelper(gmChara& parent, int stateNo, int id) {
  if (!fight_->hasRoomFor(TASK_HELPER, parent.playerIndex)) {
    throw std::runtime_error("No room for a helper");
  }
  std::unique_ptr<gmChara> made = parent.createHelper();
  // Taken before the move: passing on the pointer does not relocate the helper itself.
  gmChara& helper = *made;
  helper.id = id;
  helper.requestedStateNo = stateNo;
  helper.keyCtrl = false;
  fight_->addHelper(std::move(made));
  return helper;
}
