#include "input/judge.h"

#include "platform/numbers.h"

void judgeBase::countHeldFrame(const JudgedKeys& keys) {
  counter_ = keys.cur & mask_ ? saturatingAdd(counter_, 1) : 0;
}

namespace {

/// A direction is entered.
struct judgePressed : judgeBase {
  using judgeBase::judgeBase;
  bool test(const JudgedKeys& keys) const override { return keys.pressed & mask_; }
};

/// A direction is entered, and no other before it. The press that satisfied the judge before this
/// one counts too, so "B, >F" never completes; "~B, >F" does.
struct judgePressed_ng : judgePressed {
  using judgePressed::judgePressed;
  bool isBroken(const JudgedKeys& keys) const override {
    return keys.pressed & kDirections & ~mask_;
  }
};

/// A direction is left, after it was held for long enough.
struct judgeReleased : judgeBase {
  using judgeBase::judgeBase;
  bool test(const JudgedKeys& keys) const override { return keys.released & mask_; }
  bool step(const JudgedKeys& keys) override {
    const bool satisfied = counter_ >= time_ && test(keys);
    countHeldFrame(keys);
    return satisfied;
  }
};

/// A direction has been held for long enough.
struct judgeHold : judgeBase {
  using judgeBase::judgeBase;
  bool test(const JudgedKeys& keys) const override { return keys.cur & mask_; }
  bool step(const JudgedKeys& keys) override {
    countHeldFrame(keys);
    return test(keys) && counter_ > time_;
  }
};

/// All the buttons go down in the same frame.
struct judgePressedBtn : judgeBase {
  using judgeBase::judgeBase;
  bool test(const JudgedKeys& keys) const override { return (keys.pressed & mask_) == mask_; }
};

/// The buttons do not all go down in this frame. It is deliberate that nothing has to be let go.
struct judgeReleasedBtn : judgeBase {
  using judgeBase::judgeBase;
  bool test(const JudgedKeys& keys) const override { return (keys.pressed & mask_) != mask_; }
};

std::unique_ptr<judgeBase> makeDirectionJudge(const CommandElement& element) {
  const KeyBits mask = element.fourWay ? element.direction : directionOf(element.direction);
  if (mask == 0) return nullptr;
  if (element.release) return std::make_unique<judgeReleased>(mask, element.time);
  if (element.hold) return std::make_unique<judgeHold>(mask, element.time);
  if (element.strict && !element.fourWay) return std::make_unique<judgePressed_ng>(mask);
  return std::make_unique<judgePressed>(mask);
}

}  // namespace

// An element is judged by its buttons or its direction, never both: "F+a" is "a", "/a" is nothing.
std::unique_ptr<judgeBase> makeJudge(const CommandElement& element) {
  if (element.buttons != 0) {
    if (element.release) return std::make_unique<judgeReleasedBtn>(element.buttons);
    if (!element.hold && !element.strict) return std::make_unique<judgePressedBtn>(element.buttons);
  }
  return makeDirectionJudge(element);
}
