/*
 * Switches between the title, select, versus and option screens. init loads the screen pack and
 * follows its parameter through next, which turns a screen result into a new screen with its
 * background, or asks for another task and ends this one. Screens borrow the pack, so it must be
 * in place before next runs and may go only after them.
 */
#include "frontend/title_task.h"

#include <utility>

#include "core/data_path.h"
#include "core/next_task.h"
#include "frontend/char_select.h"
#include "frontend/option_screen.h"
#include "frontend/title_menu.h"
#include "frontend/versus_screen.h"
#include "input/key_system.h"
#include "selection/screen_result.h"
#include "stage/stage.h"

namespace {

constexpr int kNoScreenPack = -1;

Path screenPackPath() { return resolveDataPath({}, "system.def").path; }

int leaveFor(TaskKind kind) {
  setNextTask(kind, 0);
  return kTaskEnded;
}

}  // namespace

int gmGameTaskTitle::init(int param) {
  auto pack = std::make_unique<gmMotif>();
  // The pack is loaded aside, so a failure leaves screenPack_ as it was.
  if (pack->load(screenPackPath()) < 0) return kNoScreenPack;
  screenPack_ = std::move(pack);
  next(param);
  getKeySystem().installStandardDevices();
  return 0;
}

void gmGameTaskTitle::exit() {
  deleteMicroTasks();
  screenPack_.reset();
}

template <typename Screen>
Screen& gmGameTaskTitle::openScreen(std::string_view backgroundPrefix) {
  auto background = std::make_unique<gmStage>();
  background->loadBackground(screenPackPath(), backgroundPrefix, screenPack_->spriteArchive.get(),
                             kStageLoadAll);
  // The background goes in first: it belongs before its screen in the list, and currentScreen
  // counts on the screen being last.
  microTasks_.push_back(std::move(background));
  return static_cast<Screen&>(*microTasks_.emplace_back(std::make_unique<Screen>()));
}

int gmGameTaskTitle::next(int code) {
  const auto result = static_cast<ScreenResult>(code);
  if (const auto mode = gameModeOf(result)) {
    // The mode is set before the screen is made, so that its constructor and load can already read
    // it.
    setGameMode(*mode);
    openScreen<gmCharSelect>("SelectBG").load(*screenPack_);
    return 0;
  }
  switch (result) {
    case ScreenResult::TitleMenu: openScreen<gmMenu>("TitleBG").load(*screenPack_); return 0;
    case ScreenResult::VersusScreen: openScreen<gmVS>("VersusBG").load(*screenPack_); return 0;
    case ScreenResult::Options: openScreen<gmOption>("OptionBG"); return 0;
    case ScreenResult::Fight: return leaveFor(TaskKind::Fight);
    case ScreenResult::Quit: return leaveFor(TaskKind::Quit);
    default: return 0;
  }
}

const sMicroTask_Base* gmGameTaskTitle::currentScreen() const {
  return microTasks_.empty() ? nullptr : microTasks_.back().get();
}
