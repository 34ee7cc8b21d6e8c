/*
 * A linear congruential generator that wraps at 32 bits and returns bits 16 to 30.
 */
#include "platform/random.h"

#include <cstdint>

namespace {

constexpr uint32_t kFirstState = 1;
constexpr uint32_t kMultiplier = 1103515245;
constexpr uint32_t kIncrement = 12345;

uint32_t state = kFirstState;

}  // namespace

int nextRandom() {
  state = state * kMultiplier + kIncrement;
  // The first state after 1 is 1103527590, which gives 16838.
  return static_cast<int>(state >> 16) & kRandomMax;
}

void restartRandom() { state = kFirstState; }
