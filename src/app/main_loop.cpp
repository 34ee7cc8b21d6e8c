#include "app/main_loop.h"

#include <SDL.h>

#include <utility>

#include "graphics/screen.h"
#include "input/key_system.h"

bool MainLoop::runFrame() {
  if (!ensureRunningTask()) return false;

  // No event is ever read, so the window's close button does nothing.
  SDL_PumpEvents();
  getKeySystem().update();
  result_ = currentTask_->update(kOneTick);
  clearScreen();
  currentTask_->draw(screenSurface());
  capture_.update(getKeySystem().key[0]);
  return true;
}

// A task is replaced only now, so the frame in which it ended has been drawn and shown.
bool MainLoop::ensureRunningTask() {
  while (!currentTask_ || result_ != 0) {
    if (currentTask_) currentTask_->exit();
    currentTask_.reset();
    if (result_ < 0) return false;

    currentTask_ = createTask_(getNextTaskKind());
    if (!currentTask_) return false;
    result_ = currentTask_->init(getNextTaskParam());
  }
  return true;
}

int runMainLoop(TaskFactory createTask) {
  MainLoop loop(std::move(createTask));
  while (loop.runFrame()) flipScreen();
  return loop.result();
}
