/*
 * Runs the main loop on a task that counts down its frames, and checks the order of calls, the
 * final result and the screenshots. The tasks append words to a log that the fixture owns, and the
 * fixture adds its own after a frame that the loop reports as run, so one string shows how the two
 * interleave. Title is followed by Fight and Fight by Quit, for which the factory returns no task.
 */
#include "app/main_loop.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "graphics/screen.h"
#include "graphics/sdl_handles.h"
#include "input/key_system.h"
#include "support/headless.h"
#include "support/temp_dir.h"

namespace {

/// Runs for as many frames as its parameter says, and then asks for the next kind of task.
class CountdownTask : public gmGameTask {
 public:
  CountdownTask(std::string& log, TaskKind successor) : log_(log), successor_(successor) {}
  ~CountdownTask() override { log_ += "~ "; }

  int init(int param) override {
    getKeySystem().installStandardDevices();
    framesLeft_ = param;
    log_ += "init ";
    // A negative parameter makes the init fail with that same number; zero and above become 0,
    // which counts as success.
    return std::min(param, 0);
  }
  void exit() override { log_ += "exit"; }
  int next(int code) override { return code; }

  int update(int /*arg*/) override {
    // With 2 frames the first update leaves 1 and carries on; the second reaches 0, names the
    // successor and returns 1.
    if (--framesLeft_ > 0) return 0;
    setNextTask(successor_, 1);
    return 1;
  }
  void draw(SDL_Surface* target) override {
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 255, 0, 0));
    log_ += "draw ";
  }

 private:
  std::string& log_;
  TaskKind successor_;
  int framesLeft_ = 0;
};

class MainLoopTest : public testing::Test {
 protected:
  int runToTheEnd() {
    while (loop_.runFrame()) log_ += "show ";
    return loop_.result();
  }

  // Declared before the loop and so destroyed after it: a task that is still running at the end of
  // a test writes here from its destructor.
  std::string log_;
  MainLoop loop_{[this](TaskKind kind) -> std::unique_ptr<gmGameTask> {
    if (kind == TaskKind::Quit) return nullptr;
    return std::make_unique<CountdownTask>(
        log_, kind == TaskKind::Title ? TaskKind::Fight : TaskKind::Quit);
  }};
};

TEST_F(MainLoopTest, ATasksLastFrameIsShownBeforeTheNextTaskStarts) {
  setNextTask(TaskKind::Title, 2);
  EXPECT_EQ(runToTheEnd(), 1);
  EXPECT_EQ(log_, "init draw show draw show exit~ init draw show exit~ ");
}

TEST_F(MainLoopTest, AFailedInitRunsNoFrameAndEndsTheLoop) {
  setNextTask(TaskKind::Title, -1);
  EXPECT_EQ(runToTheEnd(), -1);
  EXPECT_EQ(log_, "init exit~ ");
}

TEST_F(MainLoopTest, ScreenshotsAreNumberedWhetherOrNotTheyCanBeWritten) {
  const TempDir dir;
  const WorkingDirectory inside(dir.root());
  setNextTask(TaskKind::Title, 100);
  const auto play = [&](std::initializer_list<KeyBits> frames) {
    for (const KeyBits keys : frames) {
      holdKeys(keys);
      loop_.runFrame();
    }
  };

  // There is no folder to write into yet, but the press still uses up a number, so the first file
  // is cap00001.
  play({kKeyCapture, 0});
  ASSERT_TRUE(std::filesystem::create_directory("capture"));
  // A key held over two frames is one press and gives one file.
  play({kKeyCapture, kKeyCapture, 0});
  play({kKeyStart | kKeyCapture, 0, 0, kKeyStart | kKeyCapture, 0});

  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("capture")) {
    names.push_back(entry.path().filename());
  }
  EXPECT_THAT(names, testing::UnorderedElementsAre("cap00001.bmp", "cap00002.bmp", "cap00003.bmp"));

  const SurfacePtr shot(SDL_LoadBMP("capture/cap00001.bmp"));
  ASSERT_EQ(shot->w, kScreenWidth);
  EXPECT_GT(static_cast<const uint8_t*>(shot->pixels)[2], 240)
      << "red, in a file's blue-green-red order";
}

}  // namespace
