/*
 * Puts the engine back to its start, queues the title menu as the next task, and then runs the
 * main loop one frame per call with the given keys.
 */
#include "sample/sample_game.h"

#include <stdexcept>

#include "fight/fight_task.h"
#include "frontend/title_menu.h"
#include "selection/screen_result.h"
#include "support/fight_folder.h"
#include "support/headless.h"

SampleGame::SampleGame() : workingDirectory_(SAMPLE_GAME_DIR) {
  resetEngine();
  forgetSelection();
  menuCursorItem = menuWindowTop = 0;
  setNextTask(TaskKind::Title, toCode(ScreenResult::TitleMenu));
}

void SampleGame::frame(KeyBits keys) {
  holdKeys(keys);
  // Once runFrame() has returned false, the loop is not run again.
  running_ = running_ && loop_.runFrame();
}

gmGameTaskGame& SampleGame::startFight() {
  constexpr int kPatience = 100;
  for (int frames = 0; !getCurrentFight(); ++frames) {
    if (frames == kPatience) throw std::runtime_error("The fight never starts");
    // B is let go in every other frame, so that each screen sees a new press.
    frame(frames % 2 ? kKeyB : 0);
  }
  return *getCurrentFight();
}
