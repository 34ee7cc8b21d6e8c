#pragma once

#include <memory>
#include <string_view>

#include "core/game_task.h"
#include "frontend/motif.h"

/// Everything between fights: it owns the screen pack and shows one screen at a time, each over its
/// own background.
class gmGameTaskTitle : public gmGameTask {
 public:
  ~gmGameTaskTitle() override { deleteMicroTasks(); }

  /// `param` is the `ScreenResult` that leads to the first screen. Gives -1 if the screen pack
  /// cannot be loaded.
  int init(int param) override;
  void exit() override;
  /// Follows a `ScreenResult`. Gives `kTaskEnded` once it has asked for the fight or to quit.
  int next(int code) override;

  /// The screen that is showing, or null.
  const sMicroTask_Base* currentScreen() const;

 private:
  template <typename Screen>
  Screen& openScreen(std::string_view backgroundPrefix);

  std::unique_ptr<gmMotif> screenPack_;
};
