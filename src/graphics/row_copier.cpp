#include "graphics/row_copier.h"

#include <utility>

#include "platform/numbers.h"

namespace {

// Texel columns are fixed-point numbers.
constexpr int kFractionBits = 10;
constexpr int64_t kOneTexel = 1 << kFractionBits;

/// How every row runs through the source.
struct RowWalk {
  float left;
  float right;
  int64_t u;
  int64_t step;
};

int64_t whole(float value) { return clampToInt(value); }

int64_t stepOver(int64_t texels, int64_t pixels) {
  return texels * kOneTexel / std::max<int64_t>(pixels, 1);
}

RowWalk walkOf(const QuadCorner& first, const QuadCorner& second) {
  if (first.x < second.x) {
    return {first.x, second.x, whole(first.u) * kOneTexel,
            stepOver(whole(second.u - first.u), whole(second.x - first.x))};
  }
  // Dividing by width + 1 is deliberate; mirrored art is drawn to match it.
  return {second.x, first.x, std::max<int64_t>(whole(second.u - 1), 0) * kOneTexel,
          stepOver(whole(first.u) - whole(second.u), whole(first.x - second.x + 1))};
}

/// How many whole steps lie between an edge at `from` and the first pixel that is painted. What the
/// clip window cuts off is rounded on its own, which shifts an image at a fractional position.
int64_t stepsSkipped(float from, int clipBegin, int firstPainted) {
  const auto clip = static_cast<float>(clipBegin);
  if (from < clip) return whole(clip - from) + firstPainted - clipBegin;
  return firstPainted - whole(from);
}

/// Paints the run on each of `rows`, the first showing texel row `firstRow` and each next one the
/// source row under it.
void paintRows(const Painter& painter, Interval run, Interval rows, const uint8_t* firstRow,
               int64_t u, int64_t step) {
  const int64_t first = u >> kFractionBits;
  const int64_t last = (u + step * (run.size() - 1)) >> kFractionBits;
  if (first != painter.clampU(first) || last != painter.clampU(last)) {
    for (int y = rows.begin; y < rows.end; ++y, firstRow += painter.sourcePitch()) {
      painter.paintEach(run, y, [&, u]() mutable {
        return firstRow[painter.clampU(std::exchange(u, u + step) >> kFractionBits)];
      });
    }
  } else if (step != kOneTexel) {
    texel_walk::useStepped<kFractionBits>(
        firstRow, u, step, [&](const auto& walk) { painter.paintRows(run, rows, walk); });
  } else {
    painter.paintRows(run, rows, texel_walk::Forward{firstRow + first});
  }
}

}  // namespace

bool keepsItsRows(const Quad& quad) {
  return quad[0].y == quad[1].y && quad[2].y == quad[3].y && quad[0].y <= quad[2].y &&
         quad[0].y - quad[2].y == quad[0].v - quad[2].v;
}

void copyRows(const Painter& painter, const Quad& quad) {
  const RowWalk walk = walkOf(quad[0], quad[1]);
  const Interval run =
      Interval{clampToInt(walk.left), clampToInt(walk.right)}.within(painter.columns());
  const Interval rows =
      Interval{clampToInt(quad[0].y), clampToInt(quad[2].y)}.within(painter.rows());
  const ClipWindow clip = getRenderState().clipWindow;
  if (run.empty() || rows.empty() || quad[0].y > static_cast<float>(clip.y1)) return;

  const int64_t u = walk.u + walk.step * stepsSkipped(walk.left, clip.x0, run.begin);
  const int64_t v = whole(quad[0].v) + stepsSkipped(quad[0].y, clip.y0, rows.begin);

  // Rows beyond the source's top and bottom repeat its edge rows; the others follow each other.
  const int64_t firstInside = std::clamp<int64_t>(rows.begin - v, rows.begin, rows.end);
  const int64_t endInside =
      std::clamp<int64_t>(rows.begin - v + painter.sourceHeight(), firstInside, rows.end);
  const Interval inside{static_cast<int>(firstInside), static_cast<int>(endInside)};
  const auto rowOf = [&](int y) { return painter.texelRow(painter.clampV(v + y - rows.begin)); };
  for (int y = rows.begin; y < inside.begin; ++y)
    paintRows(painter, run, {y, y + 1}, rowOf(y), u, walk.step);
  if (!inside.empty()) paintRows(painter, run, inside, rowOf(inside.begin), u, walk.step);
  for (int y = inside.end; y < rows.end; ++y)
    paintRows(painter, run, {y, y + 1}, rowOf(y), u, walk.step);
}
