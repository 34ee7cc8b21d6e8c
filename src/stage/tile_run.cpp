#include "stage/tile_run.h"

#include <algorithm>
#include <cmath>

#include "stage/background.h"

namespace {

// A colour channel has at most 64 levels, so blending more copies onto one spot changes nothing.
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

void TileRun::keepBetween(double low, double high) {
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
