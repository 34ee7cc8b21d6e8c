#pragma once

#include <functional>
#include <memory>

#include "app/screen_capture.h"
#include "core/game_task.h"
#include "core/next_task.h"

/// Makes the task of a kind; null for a kind that ends the program.
using TaskFactory = std::function<std::unique_ptr<gmGameTask>(TaskKind)>;

/// Runs the requested tasks one after another, a frame at a time. Showing a frame, and with that
/// the pace, is left to the caller.
class MainLoop {
 public:
  explicit MainLoop(TaskFactory createTask) : createTask_(std::move(createTask)) {}

  /// Draws the next frame on the screen surface. False when there is none: the loop has ended.
  bool runFrame();

  /// The last result of a task, and in the end the program's exit status.
  int result() const { return result_; }

  gmGameTask* getCurrentTask() const { return currentTask_.get(); }

 private:
  bool ensureRunningTask();

  TaskFactory createTask_;
  std::unique_ptr<gmGameTask> currentTask_;
  int result_ = 0;
  ScreenCapture capture_;
};

/// Shows 60 frames a second until no task is left, and returns the last result.
int runMainLoop(TaskFactory createTask);
