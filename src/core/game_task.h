#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/micro_task.h"

using MicroTaskList = std::vector<std::unique_ptr<sMicroTask_Base>>;

/// The argument of every `update`.
constexpr int kOneTick = 1;
/// The result by which a task ends without ending the program.
constexpr int kTaskEnded = 1;

/// What the main loop runs: the title task or the fight task, each with its list of objects.
class gmGameTask {
 public:
  gmGameTask() = default;
  virtual ~gmGameTask();
  gmGameTask(const gmGameTask&) = delete;
  gmGameTask& operator=(const gmGameTask&) = delete;

  /// Called once, before any frame. A result other than 0 ends the task, and a negative one the
  /// program too.
  virtual int init(int param) = 0;
  /// Called once after the last frame, also when `init` failed.
  virtual void exit() = 0;
  /// Builds what follows now that the objects have ended with `code`. The result is `update`'s.
  virtual int next(int code) = 0;

  /// Updates every object. If any ends, all are deleted and the last code goes to `next`. A result
  /// other than 0 ends the task once this frame has been drawn.
  virtual int update(int arg);
  /// Draws the back layer of every object, then the front layer.
  virtual void draw(SDL_Surface* target);

 protected:
  /// Deletes the objects in list order.
  void deleteMicroTasks();

  MicroTaskList microTasks_;
  /// Whether objects are drawn by priority. Equal priorities keep their list order.
  bool sortedDraw_ = false;

 private:
  /// The priority and the list position of each object.
  std::vector<std::pair<int, size_t>> drawOrder_;
};
