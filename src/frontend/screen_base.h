#pragma once

#include "core/micro_task.h"
#include "input/key_bits.h"
#include "selection/screen_result.h"

/// A screen of the front end. Its background is an object of its own, listed before it.
class ScreenBase : public sMicroTask_Base {
 public:
  int update(int /*arg*/) final { return toCode(step()); }

 protected:
  /// One frame.
  virtual ScreenResult step() = 0;

  /// The keys that a player has newly pressed in this frame. Held keys do not repeat.
  static KeyBits pressedKeys(int player = 0);

  /// Plain sprites on the whole screen, whatever the last background has left in force.
  static void usePlainRenderState();
};
