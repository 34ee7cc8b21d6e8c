/*
 * Hands FrameClock made-up times instead of sleeping, since nextDeadline() takes the current time
 * as its argument.
 */
#include "platform/frame_clock.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

constexpr FrameClock::Time kStart{1h};

TEST(FrameClock, OversleepingDoesNotAddUp) {
  FrameClock clock;
  FrameClock::Time deadline = clock.nextDeadline(kStart);
  for (int frame = 0; frame < 300; ++frame) {
    // Every 50th wake-up is 25 ms late, more than a whole tick, yet 300 ticks still end after 5 s.
    deadline = clock.nextDeadline(deadline + (frame % 50 ? 3ms : 25ms));
  }
  EXPECT_EQ(std::chrono::round<std::chrono::milliseconds>(deadline - kStart), 5s);
}

TEST(FrameClock, ALongLoadIsNotMadeUpFor) {
  FrameClock clock;
  clock.nextDeadline(kStart);
  EXPECT_EQ(clock.nextDeadline(kStart + 2s), kStart + 2s);
  EXPECT_EQ(clock.nextDeadline(kStart + 2s), kStart + 2s + FrameClock::kTick);
}

}  // namespace
