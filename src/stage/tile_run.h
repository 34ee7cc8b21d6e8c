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

  bool empty() const { return !(count_ > 0 && first_ <= last_); }

  /// Drops the copies that cannot touch the `screenSize` pixels of this axis, in constant time. The
  /// two edges of a copy's image lie `edge` and `otherEdge` away from its place.
  void keepOnScreen(int screenSize, double edge, double otherEdge);

  /// How many copies lie on top of each other, at most.
  double depth() const;
  /// Keeps only every so many copies, so that `depth` is `limit` or less.
  void thinOut(double limit);

  /// Call `keepOnScreen` first: nothing else bounds the number of copies.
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
  double imageSize_ = 0;
};
