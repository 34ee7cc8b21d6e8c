#include "graphics/rasterizer.h"

#include <algorithm>
#include <utility>

#include "platform/numbers.h"

namespace {

constexpr int kFractionBits = 16;
constexpr int64_t kOne = 1 << kFractionBits;

// Far outside any target, and small enough for every difference to fit an int.
constexpr int kFarthest = 1 << 29;

int snap(float value) { return clampToInt(value, -kFarthest, kFarthest); }

using Slanted = texel_walk::Slanted<kFractionBits>;

int whole(int64_t fixed) { return static_cast<int>(fixed >> kFractionBits); }

/// `amount` / `parts`, truncated. An integer division takes several times as long as one in double
/// precision on some processors, and the two of a row run side by side in the latter. Every
/// `amount` here is below 2^47 in size, so the quotient in double precision lies within 2^-53 of
/// its size from the true one, and never crosses a whole number: the truncation is exact.
static_assert(int64_t{kFarthest} * 2 * kOne < int64_t{1} << 47);
int64_t share(int64_t amount, int parts) {
  return static_cast<int64_t>(static_cast<double>(amount) / parts);
}

}  // namespace

sRasterizer::sRasterizer(const Quad& quad) {
  std::array<Vertex, 4> sorted;
  std::ranges::transform(quad, sorted.begin(), [](const QuadCorner& corner) {
    return Vertex{snap(corner.x) * kOne, snap(corner.y), snap(corner.u) * kOne,
                  snap(corner.v) * kOne};
  });
  // These exchanges, in this order, decide which of two corners on one row counts as the upper.
  for (size_t i = 0; i < sorted.size(); ++i) {
    for (size_t j = i + 1; j < sorted.size(); ++j) {
      if (sorted[i].y > sorted[j].y) std::swap(sorted[i], sorted[j]);
    }
  }

  const auto& [top, upper, lower, bottom] = sorted;
  rows_ = {top.y, bottom.y};

  // Build the outline for an upper vertex on the right, and mirror it if that is on the left. A
  // middle vertex that lies inside the outline is left out.
  const bool onRight = isRightOf(top, bottom, upper);
  if (isRightOf(top, bottom, lower) != onRight) {
    left_ = {top, lower, bottom};
    right_ = {top, upper, bottom};
  } else {
    left_ = {top, bottom};
    if (isRightOf(top, lower, upper) != onRight) {
      right_ = {top, lower, bottom};
    } else if (isRightOf(upper, bottom, lower) != onRight) {
      right_ = {top, upper, bottom};
    } else {
      right_ = {top, upper, lower, bottom};
    }
  }
  if (!onRight) std::swap(left_, right_);
}

bool sRasterizer::isRightOf(const Vertex& from, const Vertex& to, const Vertex& point) {
  const int64_t share = (point.y - from.y) * kOne / std::max(to.y - from.y, 1);
  return share * whole(to.x - from.x) + from.x < point.x;
}

void sRasterizer::draw(const Painter& painter) const {
  const Interval rows = rows_.within(painter.rows());
  Chain::Cursor left(left_);
  Chain::Cursor right(right_);
  RowSteps steps;
  for (int y = rows.begin; y < rows.end; ++y) drawRow(painter, left.at(y), right.at(y), steps);
}

void sRasterizer::RowSteps::update(int64_t uDistance, int64_t vDistance, int pixels) {
  if (uDistance == uDistance_ && vDistance == vDistance_ && pixels == pixels_) return;
  uDistance_ = uDistance;
  vDistance_ = vDistance;
  pixels_ = pixels;
  du_ = share(uDistance, pixels);
  dv_ = share(vDistance, pixels);
}

void sRasterizer::drawRow(const Painter& painter, const Vertex& left, const Vertex& right,
                          RowSteps& steps) {
  const Interval span{whole(left.x), whole(right.x)};
  const Interval run = span.within(painter.columns());
  if (run.empty()) return;

  steps.update(right.u - left.u, right.v - left.v, span.size());
  const int64_t du = steps.du();
  const int64_t dv = steps.dv();
  int64_t u = left.u + du * (run.begin - span.begin);
  int64_t v = left.v + dv * (run.begin - span.begin);

  const auto isInside = [&](int steps) {
    const int column = whole(u + du * steps);
    const int row = whole(v + dv * steps);
    return column == painter.clampU(column) && row == painter.clampV(row);
  };
  const auto nextU = [&] { return std::exchange(u, u + du) >> kFractionBits; };
  const auto nextV = [&] { return std::exchange(v, v + dv) >> kFractionBits; };

  if (!isInside(0) || !isInside(run.size() - 1)) {
    painter.paintEach(run, left.y, [&] {
      return painter.texelRow(painter.clampV(nextV()))[painter.clampU(nextU())];
    });
  } else if (dv == 0) {
    texel_walk::useStepped<kFractionBits>(painter.texelRow(whole(v)), u, du, [&](const auto& walk) {
      painter.paintWalk(run, left.y, walk);
    });
  } else if (Slanted::fitsSixteenBits(painter.sourceWidth(), painter.sourceHeight(),
                                      painter.sourcePitch())) {
    painter.paintWalk(run, left.y,
                      Slanted(painter.texelRow(0), painter.sourcePitch(), u, du, v, dv));
  } else {
    painter.paintEach(run, left.y, [&] { return painter.texelRow(nextV())[nextU()]; });
  }
}

sRasterizer::Chain::Chain(std::initializer_list<Vertex> vertices) {
  Edge* edge = edges_.data();
  for (const Vertex* from = vertices.begin(); from + 1 != vertices.end(); ++from) {
    const Vertex& to = from[1];
    const int rows = to.y - from->y;
    if (rows < 1) continue;
    *edge++ = {*from,
               {(to.x - from->x) / rows, 1, (to.u - from->u) / rows, (to.v - from->v) / rows},
               to.y};
  }
}
