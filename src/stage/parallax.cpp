#include "stage/parallax.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#include "graphics/painter.h"
#include "platform/numbers.h"

namespace {

constexpr float kPercent = 0.01f;

/// One screen line of the element: its edges, and the texture row that lies between them.
struct Line {
  float y;
  float left;
  float right;
  float v = 0;
};

struct Edges {
  float left;
  float right;
};

/// Walks an element's lines from the top down.
class LineWalker {
 public:
  LineWalker(float topY, float endY, Edges top, Edges bottom, float lines, float vStep)
      : line_{topY, top.left, top.right},
        step_{1, (bottom.left - top.left) / lines, (bottom.right - top.right) / lines, vStep},
        endY_(endY) {}

  const Line& line() const { return line_; }
  bool done() const { return !(line_.y < endY_); }

  void advance(float lines = 1) {
    line_.y += step_.y * lines;
    line_.left += step_.left * lines;
    line_.right += step_.right * lines;
    line_.v += step_.v * lines;
  }

  /// Passes over the lines before `y`.
  void skipTo(double y) {
    // A leap rounds differently from single steps, which would make the lines below it shimmer. It
    // is only for distances that no image can span.
    constexpr int kMaxSingleSteps = 0x10000;
    const double lines = std::floor(std::min<double>(y, endY_) - line_.y);
    if (lines > kMaxSingleSteps) return advance(static_cast<float>(lines));
    for (int index = 0; index < lines; ++index) advance();
  }

 private:
  Line line_;
  Line step_;
  float endY_;
};

/// The shape that `width` gives. The camera does not move it.
std::optional<LineWalker> shapeByWidth(const gmStageBG& element) {
  const BGTaper width = element.width;
  const float lines = static_cast<float>(element.sprite->height()) * 100 / element.yScaleStart;
  if (width.top == 0 || !(lines > 0)) return std::nullopt;

  const auto [x, y] = element.position;
  const float top = x * element.delta.x + (kScreenCentreX - width.top / 2);
  const float bottom =
      x * width.bottom * element.delta.x / width.top + (kScreenCentreX - width.bottom / 2);
  return LineWalker(y, y + lines, {top, top + width.top}, {bottom, bottom + width.bottom}, lines,
                    element.yScaleStart * kPercent);
}

/// The shape that `xScale` gives. It is a shear: the scales say how fast each end scrolls.
std::optional<LineWalker> shapeByScale(const gmStageBG& element, const gmCamera& camera) {
  const gmSprite& sprite = *element.sprite;
  const float yScale = (element.yScaleStart - camera.y * element.yScaleDelta) * kPercent;
  const float lines = static_cast<float>(sprite.height()) * yScale;
  if (!(lines > 0)) return std::nullopt;

  const auto edgesAt = [&](float xScale) {
    const float left = static_cast<float>(kScreenCentreX - sprite.axisX) -
                       (element.position.x + camera.x) * xScale * element.delta.x;
    return Edges{left, static_cast<float>(sprite.width()) + left};
  };
  const float y =
      element.position.y - (static_cast<float>(sprite.axisY) + camera.y * element.delta.y);
  return LineWalker(std::trunc(y), std::trunc(y + lines), edgesAt(element.xScale.top),
                    edgesAt(element.xScale.bottom), lines, 1 / yScale);
}

/// How many lines walk their texture rows side by side. Each step along a line is a float addition
/// that waits for the one before; the lanes of other lines fill the wait.
constexpr int kLanes = 8;
/// Lanes go in vectors of four, which every x86-64 processor computes at once.
constexpr int kVectorLanes = 4;
constexpr int kVectors = kLanes / kVectorLanes;
using Floats = float __attribute__((vector_size(kVectorLanes * sizeof(float))));
using Ints = int32_t __attribute__((vector_size(kVectorLanes * sizeof(int32_t))));
using Pairs = uint64_t __attribute__((vector_size(sizeof(Ints))));

/// Room for every column of the screen and the one past it.
constexpr int kLineSize = kScreenWidth + 1;
using LaneTexels = std::array<std::array<uint8_t, kLineSize>, kLanes>;

/// One texture row per lane, and where each lane's walk along its row stands.
struct Lanes {
  void set(int lane, float u, float uStep, const uint8_t* row) {
    us[lane / kVectorLanes][lane % kVectorLanes] = u;
    uSteps[lane / kVectorLanes][lane % kVectorLanes] = uStep;
    rows[lane] = row;
  }

  std::array<Floats, kVectors> us;
  std::array<Floats, kVectors> uSteps;
  std::array<const uint8_t*, kLanes> rows;
};

/// The texel index of each lane's `u`, clamped into the row as (0 < u ? u : 0), then as
/// (lastU < u ? lastU : u), which also sends NaN to the first texel.
[[gnu::always_inline]] inline Ints texelIndex(Floats u, Floats lastU) {
  const Floats positive = Floats{} < u ? u : Floats{};
  return __builtin_convertvector(lastU < positive ? lastU : positive, Ints);
}

/// Brings each lane that has left the row, that is |u| >= width, back into it.
[[gnu::always_inline]] inline void wrap(std::array<Floats, kVectors>& us, float width) {
  std::array<Ints, kVectors> outside;
  Ints anyOutside{};
  for (int vector = 0; vector < kVectors; ++vector) {
    outside[vector] = (Floats)((Ints)us[vector] & INT32_MAX) >= width;
    anyOutside |= outside[vector];
  }
  const auto halves = (Pairs)anyOutside;
  if ((halves[0] | halves[1]) != 0) [[unlikely]] {
    for (int vector = 0; vector < kVectors; ++vector) {
      for (int lane = 0; lane < kVectorLanes; ++lane) {
        if (outside[vector][lane]) us[vector][lane] = std::fmod(us[vector][lane], width);
      }
    }
  }
}

/// Gives each lane the texels of its first `count` steps, in order. Every lane adds exactly as a
/// walk of its line alone would, so each lane picks the texels that its line would. The repeating
/// walk wraps a lane into the row whenever it leaves it.
template <bool kRepeats>
[[gnu::always_inline]] inline void walkLanes(Lanes& lanes, float width, int count,
                                             LaneTexels& texels) {
  const Floats lastU = Floats{} + (width - 1);
  // Copies, which the texels that are stored cannot overwrite.
  std::array<Floats, kVectors> us = lanes.us;
  const std::array<Floats, kVectors> uSteps = lanes.uSteps;
  const std::array<const uint8_t*, kLanes> rows = lanes.rows;
  for (int step = 0; step < count; ++step) {
    if constexpr (kRepeats) wrap(us, width);
    for (int vector = 0; vector < kVectors; ++vector) {
      Floats& u = us[vector];
      // Indices leave the vector two at a time: each move out of a vector register takes a port
      // that the arithmetic needs too.
      const auto pairs = (Pairs)texelIndex(u, lastU);
      for (int pair = 0; pair < kVectorLanes / 2; ++pair) {
        const int row = vector * kVectorLanes + 2 * pair;
        texels[row][step] = rows[row][static_cast<uint32_t>(pairs[pair])];
        texels[row + 1][step] = rows[row + 1][pairs[pair] >> 32];
      }
      u += uSteps[vector];
    }
  }
}

void walkOnce(Lanes& lanes, float width, int count, LaneTexels& texels) {
  walkLanes<false>(lanes, width, count, texels);
}
void walkRepeated(Lanes& lanes, float width, int count, LaneTexels& texels) {
  walkLanes<true>(lanes, width, count, texels);
}

/// Stretches a line's texture row between its edges, within the columns of the window. Lines wait
/// in lanes until all lanes are full or `finish` is called; they are painted in the order in which
/// they came.
class LinePainter {
 public:
  explicit LinePainter(const gmStageBG& element)
      : painter_(element.sprite->surface.get(), Painter::Bounds::Target),
        width_(static_cast<float>(element.sprite->width())),
        lastColumn_(std::min(element.window.x2, kScreenWidth)),
        columns_(painter_.columns().within({element.window.x1, lastColumn_ + 1})),
        repeats_(element.tile.x == gmStageBG::kEndless) {}

  void paint(const Line& line, int screenY) {
    if (columns_.empty() || !painter_.rows().contains(screenY)) return;
    if (!std::isfinite(line.left) || !std::isfinite(line.right)) return;
    Plan& plan = plans_[waiting_];
    plan = {.screenY = screenY, .columns = columns_};
    const float uStep = line.right == line.left ? 0 : width_ / (line.right - line.left);
    if (repeats_) {
      plan.add({0, columns_.end}, 0);
    } else {
      planOnce(line, plan);
    }
    if (plan.runCount == 0) return;
    lanes_.set(waiting_, firstU(line, uStep), uStep,
               painter_.texelRow(painter_.clampV(clampToInt(line.v))));
    if (++waiting_ == kLanes) flush();
  }

  void finish() {
    if (waiting_ > 0) flush();
  }

 private:
  /// A run of columns that show consecutive texels of a walk.
  struct Run {
    Interval columns;
    int texel;
  };

  struct Plan {
    /// Each run ends where a power of two or a skipped column breaks the line, so there are at
    /// most as many as there are powers of two up to the screen's width, and one more.
    static constexpr int kMaxRuns = std::bit_width(unsigned{kScreenWidth}) + 1;

    /// Shows the texels from `texel` on in the window's part of `span`.
    void add(Interval span, int texel) {
      const Interval shown = span.within(columns);
      if (shown.empty()) return;
      texel += shown.begin - span.begin;
      Run* last = runCount > 0 ? &runs[runCount - 1] : nullptr;
      if (last && last->columns.end == shown.begin && last->texel + last->columns.size() == texel) {
        last->columns.end = shown.end;
      } else {
        runs[runCount++] = {shown, texel};
      }
      steps = texel + shown.size();
    }

    int screenY = 0;
    Interval columns;
    std::array<Run, kMaxRuns> runs{};
    int runCount = 0;
    /// How far the walk goes for the runs.
    int steps = 0;
  };

  // The line is the columns of x, x + 1, and so on. That sum is exact between two powers of two but
  // can round past a column as it crosses one, so each power of two starts a new span. A start that
  // survives being added to and taken from a power of two beyond every column has a fraction that
  // the floats of every column hold; then no sum rounds, and the line is one span.
  void planOnce(const Line& line, Plan& plan) const {
    const double end = std::min(line.right, static_cast<float>(lastColumn_));
    const float start = std::max(line.left, 0.0f);
    constexpr auto kBeyondColumns = static_cast<float>(std::bit_ceil(unsigned{kScreenWidth + 1}));
    if (start <= end && (start + kBeyondColumns) - kBeyondColumns == start) {
      const int first = truncToInt(start);
      return plan.add({first, first + truncToInt(end - start) + 1}, 0);
    }
    int walked = 0;
    for (float x = start; x <= end;) {
      const int first = truncToInt(x);
      const auto powerOfTwo = static_cast<int>(std::bit_ceil(first + 1U));
      const Interval span{first, std::min(powerOfTwo, first + truncToInt(end - x) + 1)};
      plan.add(span, walked);
      walked += span.size();
      x += static_cast<float>(span.size());
    }
  }

  /// Where the walk starts: at column 0 for a repeating line, and for any other at the first column
  /// that the line covers on the screen.
  float firstU(const Line& line, float uStep) const {
    if (repeats_) {
      return static_cast<float>(width_ +
                                std::fmod(-static_cast<double>(line.left) * uStep, width_));
    }
    return line.left < 0 ? -line.left * uStep : 0;
  }

  void flush() {
    int steps = 0;
    for (int lane = 0; lane < kLanes; ++lane) {
      if (lane < waiting_) {
        steps = std::max(steps, plans_[lane].steps);
      } else {
        // A lane without a line walks the first line's row again, and its texels go unused.
        lanes_.set(lane, lanes_.us[0][0], lanes_.uSteps[0][0], lanes_.rows[0]);
      }
    }
    (repeats_ ? walkRepeated : walkOnce)(lanes_, width_, steps, texels_);
    for (int lane = 0; lane < waiting_; ++lane) {
      const Plan& plan = plans_[lane];
      for (int index = 0; index < plan.runCount; ++index) {
        const Run& run = plan.runs[index];
        painter_.paint(run.columns, plan.screenY, &texels_[lane][run.texel]);
      }
    }
    waiting_ = 0;
  }

  Painter painter_;
  float width_;
  /// At most one past the screen, where it no longer cuts the screen's last column short.
  int lastColumn_;
  Interval columns_;
  bool repeats_;
  Lanes lanes_{};
  std::array<Plan, kLanes> plans_{};
  int waiting_ = 0;
  LaneTexels texels_{};
};

}  // namespace

void drawParallax(const gmStageBG& element, const gmCamera& camera) {
  const float shake = camera.getShakeOffset();
  if (element.yScaleStart == 0 || !std::isfinite(shake)) return;
  auto walker = element.hasWidth ? shapeByWidth(element) : shapeByScale(element, camera);
  if (!walker || !std::isfinite(walker->line().y)) return;

  // Truncation toward zero can bring a line onto the screen from just above it.
  constexpr int kMargin = 2;
  const BGWindow& window = element.window;
  walker->skipTo(std::max<double>(window.y1, -shake - kMargin));
  LinePainter painter(element);
  for (int count = 0; count < kScreenHeight + 3 * kMargin && !walker->done(); ++count) {
    const double y = walker->line().y;
    if (y >= window.y1 && y <= window.y2) {
      painter.paint(walker->line(), clampToInt(std::trunc(walker->line().y) + shake));
    }
    walker->advance();
  }
  painter.finish();
}
