#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "input/command_element.h"
#include "input/judge.h"

/// One command: judges that must be satisfied in order within a window of time.
class gmCmdTbl {
 public:
  static constexpr size_t kMaxJudges = 128;

  /// Appends the judges for `element`. False if there was no room for one of them.
  bool addElement(const CommandElement& element);

  /// Advances the match by one frame. True if that completes the command.
  bool match(const JudgedKeys& keys);

  std::string name;
  /// The frames from the first judge to the last, both included.
  int time = 0;

 private:
  bool addJudge(const CommandElement& element);

  std::vector<std::unique_ptr<judgeBase>> judges_;
  CommandElement previousElement_;
  /// The judge that is waited for; 0 while no match is under way.
  size_t position_ = 0;
  int framesLeft_ = 0;
};
