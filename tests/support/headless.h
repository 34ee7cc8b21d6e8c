#pragma once

#include "input/key_bits.h"

/// The real SDL, mixer and screen on drivers that need no display or sound card, while it exists.
class HeadlessSdl {
 public:
  HeadlessSdl();
  ~HeadlessSdl();
  HeadlessSdl(const HeadlessSdl&) = delete;
  HeadlessSdl& operator=(const HeadlessSdl&) = delete;
};

/// Puts the renderer, the screen, the mixer, the keys and the random generator back as they are at
/// start-up. This happens before every test.
void resetPlatform();

/// Holds down the keyboard's keys for `bits`, and lets go of all others.
void holdKeys(KeyBits bits);
