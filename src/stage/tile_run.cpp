#include "stage/tile_run.h"

#include <algorithm>
#include <cmath>

#include "stage/background.h"

namespace {

// Blending one image onto one spot again and again moves each colour channel in one direction only.
// A channel has at most 64 levels, so it has come to rest after this many copies.
constexpr double kMaxStackedCopies = 64;

}  // namespace

TileRun::TileRun(float origin, float step, int tile, int windowFirst, int windowLast)
    : first_(origin), step_(step), count_(tile == 0 ? 1 : tile) {
  if (tile != gmStageBG::kEndless) return;
  count_ = 0;
  if (step <= 0) return;
  const double stepsToWindow = std::trunc((static_cast<double>(windowFirst) - origin) / step);
  first_ = static_cast<float>(origin + (stepsToWindow - 1) * step);
  count_ = kUnbounded;
  last_ = windowLast;
}

void TileRun::extendBackTo(double place) {
  if (count_ != kUnbounded || first_ <= place) return;
  first_ = static_cast<float>(first_ - std::ceil((first_ - place) / step_) * step_);
}

void TileRun::keepOnScreen(int screenSize, double edge, double otherEdge) {
  // A pixel to spare at each end allows for the rounding of places.
  const double low = -std::max(edge, otherEdge) - 1;
  const double high = screenSize - std::min(edge, otherEdge) + 1;
  imageSize_ = std::abs(otherEdge - edge);
  if (!std::isfinite(first_)) {
    count_ = 0;
  } else if (step_ == 0) {
    count_ = std::min(count_, kMaxStackedCopies);
  } else {
    // Whole steps toward the screen lose no precision, so one leap lands where stepping would.
    const double entry = step_ > 0 ? low : high;
    const double skipped = std::max(0.0, std::floor((entry - first_) / step_));
    first_ = static_cast<float>(first_ + skipped * step_);
    count_ = std::min(count_ - skipped, (high - low) / std::abs(step_) + 2);
  }
}

double TileRun::depth() const {
  if (empty()) return 0;
  if (step_ == 0) return count_;
  const double reach = std::min(imageSize_, last_ - first_ + 1);
  return std::min(count_, std::ceil(reach / std::abs(step_)));
}

void TileRun::thinOut(double limit) {
  const double stride = std::max(1.0, std::ceil(depth() / limit));
  step_ = static_cast<float>(step_ * stride);
  count_ /= stride;
}
