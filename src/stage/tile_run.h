#pragma once

#include <limits>

/// The places of a background's copies along one axis.
class TileRun {
 public:
  /// `tile` copies from `origin` on, or one if that is 0. `gmStageBG::kEndless` gives as many as
  /// cover the window, starting less than two steps before it.
  TileRun(float origin, float step, int tile, int windowFirst, int windowLast);

  void shift(float offset) { first_ += offset; }

  /// Adds copies at the front of an endless run until it starts at or before `place`.
  void extendBackTo(double place);

  /// Drops copies that lie outside `low` to `high`, in constant time. Those next to the two ends
  /// may stay.
  void keepBetween(double low, double high);

  /// Call `keepBetween` first: nothing else bounds the number of copies.
  template <typename Visit>
  void forEach(Visit visit) const {
    float place = first_;
    for (int index = 0; index < count_ && place <= last_; ++index, place += step_) visit(place);
  }

 private:
  static constexpr double kUnbounded = std::numeric_limits<double>::infinity();

  float first_;
  float step_;
  double count_;
  double last_ = kUnbounded;
};
