/*
 * Keeps the fight's one running pause and counts it down by a frame per update. `setPause` picks
 * the kind and fills that kind's timer, `stepPause` spends it, and a SuperPause that runs out
 * gives way to what is left of the Pause it interrupted.
 */
#include "fight/fight_task.h"
#include "graphics/render_state.h"

void gmGameTaskGame::setPause(const sMicroTask_Base& starter, PauseKind kind, int time,
                              bool pauseBackground) {
  switch (kind) {
    case PauseKind::None: return clearPause();
    case PauseKind::Pause:
      superPauseRoot = {};
      pauseTime = time;
      break;
    case PauseKind::SuperPause:
      superPauseRoot = starter.root;
      superPauseTime = time;
      break;
  }
  pauseKind = kind;
  bgPaused = time != 0 && pauseBackground;
}

// A Pause leaves the tint alone, so one that follows a SuperPause stays dark.
void gmGameTaskGame::stepPause() {
  switch (pauseKind) {
    case PauseKind::None: return setBrightness(Tint::kNeutralMultiplier);
    case PauseKind::Pause:
      // With a time of 1, the first step takes it to 0 and the second, finding nothing to take,
      // ends the pause.
      if (!countDown(pauseTime)) clearPause();
      return;
    case PauseKind::SuperPause:
      setBrightness(kSuperPauseBrightness);
      if (!countDown(superPauseTime)) endSuperPause();
      return;
  }
}

void gmGameTaskGame::endSuperPause() {
  if (pauseTime <= 0) return clearPause();
  pauseKind = PauseKind::Pause;
  superPauseRoot = {};
  bgPaused = true;
}

void gmGameTaskGame::clearPause() {
  pauseKind = PauseKind::None;
  superPauseRoot = {};
  superPauseTime = 0;
  pauseTime = 0;
  bgPaused = false;
}
