/*
 * Checks how a game task updates, draws and deletes its objects, and how a handle notices that its
 * object is gone. `Probe` objects append to a shared log, so the order of events can be compared
 * as one string. That log is declared before the task, because destructors still write to it.
 */
#include "core/game_task.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

/// Writes its name into a log whenever something happens to it.
struct Probe : sMicroTask_Base {
  Probe(std::string& log, char name, int result) : log(log), name(name), result(result) {}
  ~Probe() override { log += {'~', name}; }

  int update(int /*arg*/) override {
    log += name;
    return result;
  }
  void draw(SDL_Surface* /*target*/, int layer) override { log += name + std::to_string(layer); }

  std::string& log;
  char name;
  int result;
};

struct Task : gmGameTask {
  explicit Task(std::string& log) : log(log) {}

  int init(int /*param*/) override { return 0; }
  void exit() override {}
  // Multiplied so that a result shows that the code went through here.
  int next(int code) override { return code * 10; }

  // The reference is valid until the task deletes the object, as `update` may do.
  Probe& add(char name, int result = 0) {
    return static_cast<Probe&>(
        *microTasks_.emplace_back(std::make_unique<Probe>(log, name, result)));
  }

  using gmGameTask::sortedDraw_;
  std::string& log;
};

TEST(GameTask, TheLastCodeEndsAllObjectsAfterEachWasUpdated) {
  std::string log;
  Task task(log);
  task.add('a', 1);
  task.add('b', 2);
  task.add('c');
  // The 0 from `c` does not count as a code, so the 2 from `b` wins over the earlier 1.
  EXPECT_EQ(task.update(1), 20);
  EXPECT_EQ(log, "abc~a~b~c");
}

TEST(GameTask, SortsAnyPrioritiesStablyWithinEachLayer) {
  std::string log;
  Task task(log);
  // With these extremes, comparing by subtraction would overflow.
  task.add('a').setPriority(INT_MAX);
  task.add('b');
  task.add('c');
  task.add('d').setPriority(INT_MIN);
  task.draw(nullptr);
  task.sortedDraw_ = true;
  log += ' ';
  task.draw(nullptr);
  EXPECT_EQ(log, "a0b0c0d0a1b1c1d1 d0b0c0a0d1b1c1a1");
}

TEST(TaskHandle, NeverResolvesToANewObjectAtTheSameAddress) {
  std::string log;
  std::optional<Probe> slot(std::in_place, log, 'a', 0);
  const TaskHandle<Probe> handle = &*slot;
  EXPECT_EQ(handle.live(), &*slot);

  slot->finish();
  EXPECT_EQ(handle.live(), nullptr);
  EXPECT_EQ(handle.get(), &*slot);

  // Destroys the first probe and builds the second in the same storage, so the address alone
  // cannot tell them apart.
  slot.emplace(log, 'b', 0);
  EXPECT_EQ(handle.get(), nullptr);
}

}  // namespace
