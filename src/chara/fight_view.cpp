/*
 * Answers what the running fight means for a single object: which pause holds it, whether shadows
 * show and how brightly it is drawn. Without a fight there is no pause and shadows are shown.
 */
#include "chara/fight_view.h"

#include "fight/fight_task.h"
#include "graphics/render_state.h"
#include "scriptimage/value_codes.h"

namespace {

void lightSuperPause(int multiplier) {
  if (currentPause() != PauseKind::SuperPause) return;
  setBrightness(multiplier);
}

}  // namespace

PauseKind currentPause() {
  const gmGameTaskGame* fight = getCurrentFight();
  return fight ? fight->pauseKind : PauseKind::None;
}

void spendMoveTime(int& superMoveTime, int& pauseMoveTime) {
  const PauseKind pause = currentPause();
  if (pause == PauseKind::SuperPause && superMoveTime > 0) --superMoveTime;
  if (pause == PauseKind::Pause && pauseMoveTime > 0) --pauseMoveTime;
}

bool startedSuperPause(const sMicroTask_Base* root) {
  // The first test also proves that there is a fight, so the pointer may be followed after it.
  return currentPause() == PauseKind::SuperPause && getCurrentFight()->superPauseRoot.get() == root;
}

bool areShadowsShown() {
  const gmGameTaskGame* fight = getCurrentFight();
  return !fight || !(fight->getAssertSpecialFlags() & kAssertGlobalNoShadow);
}

SuperPauseLighting::SuperPauseLighting(const sMicroTask_Base& object) {
  lightSuperPause(startedSuperPause(object.getRoot()) ? Tint::kNeutralMultiplier
                                                      : kSuperPauseBrightness);
}

// Darkens again after the starting family's bright draw, so that whatever is drawn next in the
// SuperPause is dark.
SuperPauseLighting::~SuperPauseLighting() { lightSuperPause(kSuperPauseBrightness); }
