#pragma once

#include <memory>

#include "input/command_element.h"
#include "input/key_bits.h"

/// One frame of a player's keys, as that player's character sees them.
struct JudgedKeys {
  KeyBits cur;
  KeyBits pressed;
  KeyBits released;
};

/// Decides, frame by frame, whether the player has done what one element of a command asks.
class judgeBase {
 public:
  explicit judgeBase(KeyBits mask, int time = CommandElement::kNoTime) : mask_(mask), time_(time) {}
  virtual ~judgeBase() = default;

  /// Called in each frame in which the command waits for this judge. True once it is satisfied.
  virtual bool step(const JudgedKeys& keys) { return test(keys); }
  /// Whether the match that is under way has to start again.
  virtual bool isBroken(const JudgedKeys& /*keys*/) const { return false; }

 protected:
  /// The condition on this frame alone.
  virtual bool test(const JudgedKeys& keys) const = 0;
  /// Counts a frame in which the keys are held, or starts again from 0 if they are not.
  void countHeldFrame(const JudgedKeys& keys);

  KeyBits mask_;
  int time_;
  int counter_ = 0;
};

/// The judge for `element`, or null if it asks for nothing that can be judged.
std::unique_ptr<judgeBase> makeJudge(const CommandElement& element);
