/*
 * Builds a command's judges from its elements and satisfies them in order, frame by frame. Between
 * frames, `position_` keeps the progress and `framesLeft_` what remains of the window that the
 * first judge opens.
 */
#include "input/command_table.h"

#include <utility>

namespace {

/// Whether one press could satisfy both elements: one direction twice, or buttons after buttons.
bool needsReleaseBetween(const CommandElement& first, const CommandElement& second) {
  if (first.direction != second.direction) return false;
  return second.direction != 0 ? second.buttons == 0 : second.buttons != 0;
}

CommandElement asRelease(CommandElement element) {
  element.release = true;
  return element;
}

}  // namespace

bool gmCmdTbl::addElement(const CommandElement& element) {
  const CommandElement previous = std::exchange(previousElement_, element);
  // "F, F" becomes three judges: F pressed, F released, F pressed. Without the middle one, a
  // single press would satisfy both elements.
  const bool releasesFirst = !judges_.empty() && needsReleaseBetween(previous, element);
  if (releasesFirst && !addJudge(asRelease(element))) return false;
  return addJudge(element);
}

bool gmCmdTbl::addJudge(const CommandElement& element) {
  auto judge = makeJudge(element);
  // An element with nothing to judge takes no room and is no failure.
  if (!judge) return true;
  if (judges_.size() == kMaxJudges) return false;
  judges_.push_back(std::move(judge));
  return true;
}

bool gmCmdTbl::match(const JudgedKeys& keys) {
  if (judges_.empty() || time <= 0) return false;
  // The window has run out. With a time of 2, the first frame leaves 1, the second 0, and the
  // third starts over.
  if (framesLeft_ == 0) position_ = 0;

  // One frame can satisfy several judges in a row.
  for (; position_ < judges_.size(); ++position_) {
    judgeBase& judge = *judges_[position_];
    if (judge.isBroken(keys)) {
      position_ = 0;
      return false;
    }
    if (!judge.step(keys)) {
      if (position_ != 0) --framesLeft_;
      return false;
    }
    if (position_ == 0) framesLeft_ = time;
  }
  position_ = 0;
  return true;
}
