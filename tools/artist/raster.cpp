#include "artist/raster.h"

#include <algorithm>
#include <limits>

namespace artist {
namespace {

/// The direction of the light: across the picture, and out of it towards the viewer.
constexpr Point kLight{0.48, -0.58};
constexpr double kLightFromFront = 0.66;
/// How far the light wraps round a body. It leaves the last tone for highlights only.
constexpr double kLightWrap = 0.28;

constexpr int kDither[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
constexpr int kGrainLength = 7;

constexpr int kFar = std::numeric_limits<int>::max() / 2;
constexpr Box kNowhere{kFar, kFar, -kFar, -kFar};

int floorToInt(double value) { return static_cast<int>(std::floor(value)); }

Box joined(Box a, Box b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

Box shared(Box a, Box b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

Box boundsOf(const Shape& shape) {
  Box box = kNowhere;
  for (const auto& [at, radius] : shape.path) {
    box = joined(box, {floorToInt(at.x - radius), floorToInt(at.y - radius),
                       -floorToInt(-at.x - radius), -floorToInt(-at.y - radius)});
  }
  return box;
}

/// The bounds of a layer's marks with room for its outline and its shadow.
Box boundsOf(const Layer& layer) {
  Box box = kNowhere;
  for (const Mark& mark : layer.marks) {
    if (!mark.decal && mark.ramp != Ramp{}) box = joined(box, boundsOf(mark.shape));
  }
  const int margin = layer.outlined + layer.shadow;
  return {box.left - margin, box.top - margin, box.right + margin, box.bottom + margin};
}

template <typename Visit>
void forEachPixel(Box box, Visit visit) {
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) visit(x, y);
  }
}

struct Pixel {
  Ramp ramp;
  int tone = 0;
  /// From 0 in the deepest shade to 1 in a highlight.
  double light = 0;
  /// How far the surface bulges towards the viewer.
  double height = 0;

  bool painted() const { return ramp.first != 0; }
};

class Sheet {
 public:
  explicit Sheet(Box box)
      : box_(box),
        pixels_(std::max(box.width(), 0) * static_cast<size_t>(std::max(box.height(), 0))) {}

  Box box() const { return box_; }
  Pixel& at(int x, int y) { return pixels_[(y - box_.top) * box_.width() + x - box_.left]; }

  /// The pixel there if it is on the sheet and painted.
  const Pixel* painted(int x, int y) {
    const bool onSheet = x >= box_.left && x < box_.right && y >= box_.top && y < box_.bottom;
    return onSheet && at(x, y).painted() ? &at(x, y) : nullptr;
  }

 private:
  Box box_;
  std::vector<Pixel> pixels_;
};

/// Paints a pixel as the surface of a body whose edge curves away like a cylinder's.
void paintLit(Pixel& pixel, const Mark& mark, const Sample& sample, double shift) {
  if (!mark.decal) {
    const double radius = mark.shape.filled ? mark.roundness : sample.radius;
    const double tilt = 1 - std::min(sample.depth / radius, 1.0);
    const double facing = std::sqrt(1 - tilt * tilt);
    // Bodies of one colour merge where they meet, as muscles do.
    if (pixel.ramp == mark.ramp && pixel.height > facing * radius) return;
    const double brightness = dot(sample.outward, kLight) * tilt + kLightFromFront * facing;
    pixel.light = (brightness + kLightWrap) / (1 + 2 * kLightWrap);
    pixel.height = facing * radius;
  }
  const int lastTone = mark.ramp.tones - 1;
  pixel.ramp = mark.ramp;
  pixel.tone = std::min(std::max(floorToInt(1 + pixel.light * lastTone + shift), 1), lastTone);
}

/// Paints a pixel with the tone at `share` of the way through a fade or a glow.
void paintDithered(Pixel& pixel, const Mark& mark, double share, int x, int y) {
  const double streak = noise((x + y * y) / kGrainLength, y) - 0.5;
  const double threshold = (kDither[y & 3][x & 3] + 0.5) / 16;
  const int tone = floorToInt(std::lerp(mark.fromTone, mark.toTone, share) + mark.shift +
                              mark.grain * streak + threshold);
  if (tone < 0) return;
  pixel.ramp = mark.ramp;
  pixel.tone = std::min(tone, mark.ramp.tones - 1);
}

void paintMark(Sheet& sheet, const Mark& mark, double layerShift) {
  const Box bounds = boundsOf(mark.shape);
  forEachPixel(shared(bounds, sheet.box()), [&](int x, int y) {
    Pixel& pixel = sheet.at(x, y);
    if (mark.decal && !pixel.painted()) return;
    const Sample sample = mark.shape.sample({x + 0.5, y + 0.5});
    if (sample.depth <= 0) return;
    switch (mark.shading) {
      case Shading::Lit: return paintLit(pixel, mark, sample, mark.shift + layerShift);
      case Shading::Fade:
        return paintDithered(pixel, mark, (y - bounds.top + 0.5) / bounds.height(), x, y);
      case Shading::Glow:
        return paintDithered(pixel, mark, std::min(sample.depth / mark.roundness, 1.0), x, y);
    }
  });
}

const Pixel* paintedNeighbour(Sheet& sheet, int x, int y) {
  for (const auto& [dx, dy] : {std::pair{0, -1}, {-1, 0}, {1, 0}, {0, 1}}) {
    if (const Pixel* pixel = sheet.painted(x + dx, y + dy)) return pixel;
  }
  return nullptr;
}

void paintLayer(Sheet& canvas, const Layer& layer) {
  Sheet sheet(shared(boundsOf(layer), canvas.box()));
  for (const Mark& mark : layer.marks) paintMark(sheet, mark, layer.shift);
  forEachPixel(sheet.box(), [&](int x, int y) {
    Pixel& target = canvas.at(x, y);
    if (sheet.at(x, y).painted()) {
      target = sheet.at(x, y);
    } else if (const Pixel* edge = layer.outlined ? paintedNeighbour(sheet, x, y) : nullptr) {
      target = {.ramp = edge->ramp};
    } else if (target.tone > 1 && sheet.painted(x + layer.shadow / 2, y - layer.shadow)) {
      --target.tone;
    }
  });
}

}  // namespace

Picture rasterize(const Drawing& drawing, std::optional<Box> crop) {
  // Every picture holds its axis, so none is empty.
  Box bounds{0, 0, 1, 1};
  for (const Layer& layer : drawing) bounds = joined(bounds, boundsOf(layer));
  Sheet canvas(crop.value_or(bounds));
  for (const Layer& layer : drawing) paintLayer(canvas, layer);

  const Box box = canvas.box();
  pack::IndexedImage image(box.width(), box.height());
  forEachPixel(box, [&](int x, int y) {
    const Pixel& pixel = canvas.at(x, y);
    image.set(x - box.left, y - box.top, static_cast<uint8_t>(pixel.ramp.first + pixel.tone));
  });
  return {box, std::move(image)};
}

}  // namespace artist
