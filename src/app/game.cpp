/*
 * Starts and stops SDL, the mixer and the renderer, and runs the game's tasks in between. main
 * calls runGame only after initSystem succeeds, but shutdownSystem in either case.
 */
#include "app/game.h"

#include <SDL.h>

#include "app/main_loop.h"
#include "controllers/install.h"
#include "fight/fight_task.h"
#include "frontend/title_task.h"
#include "graphics/mixer.h"
#include "graphics/render_state.h"
#include "graphics/screen.h"
#include "platform/process.h"
#include "selection/screen_result.h"

bool initSystem() {
  if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO) < 0) return false;
  // SDL_Init installs handlers that turn interrupt and termination signals into quit events. The
  // main loop reads no events, so the defaults must be put back after it.
  restoreDefaultSignals();
  if (!openMixer()) return false;
  initRenderer();
  installControllers();
  return true;
}

void shutdownSystem() {
  shutdownRenderer();
  closeMixer();
  SDL_Quit();
}

std::unique_ptr<gmGameTask> createTask(TaskKind kind) {
  switch (kind) {
    case TaskKind::Title: return std::make_unique<gmGameTaskTitle>();
    case TaskKind::Fight: return std::make_unique<gmGameTaskGame>();
    default: return nullptr;
  }
}

int runGame() {
  if (!setVideoMode()) return kStartFailed;
  setNextTask(TaskKind::Title, toCode(ScreenResult::TitleMenu));
  try {
    return runMainLoop(createTask);
  } catch (const FatalExit& fatal) {
    return fatal.status;
  }
}
