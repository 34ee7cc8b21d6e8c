#pragma once

#include "app/game.h"
#include "app/main_loop.h"
#include "input/key_bits.h"
#include "support/temp_dir.h"

class gmGameTaskGame;

/// The sample game as it was built, from a fresh start, unpaced and played by key
/// presses.
class SampleGame {
 public:
  SampleGame();

  /// Runs one frame in which these keys are held.
  void frame(KeyBits keys = 0);

  /// Confirms one screen after another, from the title menu into an Arcade fight.
  gmGameTaskGame& startFight();

  bool isRunning() const { return running_; }
  int exitStatus() const { return loop_.result(); }

 private:
  WorkingDirectory workingDirectory_;
  MainLoop loop_{createTask};
  bool running_ = true;
};
