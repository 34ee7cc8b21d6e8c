#pragma once

#include "input/key_bits.h"

/// One player's keys in this frame.
struct sKey {
  /// Moves on to the next frame, in which the device reports `bits`.
  void update(KeyBits bits);

  /// `word` as the player's character sees it: left and right trade places while `facing` is -1.
  KeyBits applyFacing(KeyBits word) const;

  int facing = 0;
  KeyBits cur = kKeyAlways;
  KeyBits changed = kKeyAlways;
  KeyBits pressed = kKeyAlways;
  KeyBits released = kKeyAlways;
  KeyBits prev = kKeyAlways;
};
