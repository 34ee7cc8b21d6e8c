#pragma once

#include <chrono>

/// Keeps frames 1/60 s apart. Deadlines accumulate, so one long sleep is made up by the next.
class FrameClock {
 public:
  using Time = std::chrono::steady_clock::time_point;

  static constexpr int kTicksPerSecond = 60;
  static constexpr auto kTick = std::chrono::nanoseconds(std::chrono::seconds(1)) / kTicksPerSecond;

  /// When the frame that was finished at `now` is due.
  Time nextDeadline(Time now);

  void sleepUntilNextFrame();

 private:
  Time deadline_;
};
