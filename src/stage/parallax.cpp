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

/// Stretches a line's texture row between its edges, within the columns of the window.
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
    const TextureRow row{painter_.texelRow(painter_.clampV(clampToInt(line.v))), width_ - 1};
    const float uStep = line.right == line.left ? 0 : width_ / (line.right - line.left);
    if (repeats_) {
      paintRepeated(line, screenY, row, uStep);
    } else {
      paintOnce(line, screenY, row, uStep);
    }
  }

 private:
  struct TextureRow {
    uint8_t at(float u) const {
      return texels[static_cast<int>(std::min(std::max(0.0f, u), lastU))];
    }

    const uint8_t* texels;
    float lastU;
  };

  // The line is the columns of x, x + 1, and so on. That sum is exact between two powers of two but
  // can round past a column as it crosses one, so each power of two starts a new span.
  void paintOnce(const Line& line, int screenY, TextureRow row, float uStep) {
    const double end = std::min(line.right, static_cast<float>(lastColumn_));
    float u = line.left < 0 ? -line.left * uStep : 0;
    for (float x = std::max(line.left, 0.0f); x <= end;) {
      const int first = truncToInt(x);
      const auto powerOfTwo = static_cast<int>(std::bit_ceil(first + 1U));
      const Interval span{first, std::min(powerOfTwo, first + truncToInt(end - x) + 1)};
      for (int column = span.begin; column < span.end; ++column, u += uStep) {
        texels_[column] = row.at(u);
      }
      paintSpan(span, screenY);
      x += static_cast<float>(span.size());
    }
  }

  void paintRepeated(const Line& line, int screenY, TextureRow row, float uStep) {
    const float width = width_;
    const Interval span{0, columns_.end};
    auto u = static_cast<float>(width + std::fmod(-static_cast<double>(line.left) * uStep, width));
    for (int column = span.begin; column < span.end; ++column, u += uStep) {
      if (std::abs(u) >= width) [[unlikely]] {
        u = std::fmod(u, width);
      }
      texels_[column] = row.at(u);
    }
    paintSpan(span, screenY);
  }

  void paintSpan(Interval span, int screenY) const {
    span = span.within(columns_);
    if (!span.empty()) painter_.paint(span, screenY, &texels_[span.begin]);
  }

  Painter painter_;
  float width_;
  /// At most one past the screen, where it no longer cuts the screen's last column short.
  int lastColumn_;
  Interval columns_;
  bool repeats_;
  /// What each column of the present line shows.
  std::array<uint8_t, kScreenWidth + 1> texels_{};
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
}
