#include "platform/frame_clock.h"

#include <thread>

namespace {

// A longer delay is a load, not jitter. Catching up after it would look like fast-forward.
constexpr auto kLongestDelayMadeUp = 3 * FrameClock::kTick;

}  // namespace

FrameClock::Time FrameClock::nextDeadline(Time now) {
  deadline_ += kTick;
  if (now - deadline_ > kLongestDelayMadeUp) deadline_ = now;
  return deadline_;
}

void FrameClock::sleepUntilNextFrame() {
  std::this_thread::sleep_until(nextDeadline(std::chrono::steady_clock::now()));
}
