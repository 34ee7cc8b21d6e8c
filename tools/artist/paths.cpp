#include "artist/paths.h"

#include <algorithm>

namespace artist {
namespace {

constexpr int kOvalCorners = 24;
/// The radius of a stroke that is one pixel wide.
constexpr double kHairline = 0.5;
constexpr double kBlankWidth = 2;

/// Reads `x,y` or `x,y,radius` words. A radius holds until the next one.
std::vector<Knot> knotsOf(const Statement& statement, double radius) {
  std::vector<Knot> knots;
  for (size_t i = 1; i < std::max<size_t>(statement.words.size(), 2); ++i) {
    const std::vector<double> values = statement.numbers(statement.word(i), 2);
    if (values.size() > 2) radius = values[2];
    knots.push_back({{values[0], values[1]}, radius});
  }
  return knots;
}

std::vector<Knot> boxBetween(Point a, Point b) { return {{a}, {{b.x, a.y}}, {b}, {{a.x, b.y}}}; }

std::vector<Knot> ovalAround(Point centre, Point radii) {
  std::vector<Knot> path;
  for (int corner = 0; corner < kOvalCorners; ++corner) {
    const Point unit = turned({1, 0}, corner * 360.0 / kOvalCorners);
    path.push_back({centre + Point{unit.x * radii.x, unit.y * radii.y}});
  }
  return path;
}

std::vector<Knot> closedPathOf(const Statement& statement) {
  std::vector<Knot> knots = knotsOf(statement, 0);
  if (statement.verb == "poly") return knots;
  if (statement.verb == "blob") return rounded(knots);
  if (statement.verb == "box") return boxBetween(knots.front().at, knots.back().at);
  if (statement.verb == "oval") return ovalAround(knots.front().at, knots.back().at);
  statement.fail("unknown statement " + statement.verb);
}

/// A closed shape is filled, unless `rim=radius` asks for a stroke along its edge.
Shape closedShapeOf(const Statement& statement) {
  Shape shape{closedPathOf(statement), !statement.has("rim")};
  if (shape.filled) return shape;
  shape.path.push_back(shape.path.front());
  for (Knot& knot : shape.path) knot.radius = statement.option("rim", 0);
  return shape;
}

struct Lettering {
  std::vector<Shape> strokes;
  double width = 0;
};

/// A line of text written with the source's `glyph` statements, starting at the origin and hanging
/// below it. `style` gives the `size` of the glyph grid, the `weight` (radius) of the strokes and
/// the `gap` between glyphs.
Lettering letter(std::string_view text, const Statement& style, const Source& source) {
  const double size = style.option("size", 1);
  const double weight = style.option("weight", kHairline);
  const double gap = style.option("gap", 1);
  Lettering result;
  double left = 0;
  for (const char character : text) {
    double right = left + kBlankWidth * size;
    if (character != ' ') {
      const Statement& glyph = source.get("glyph", std::string(1, character), style);
      right = left;
      // Each word is one stroke, and each pair of digits one point of the grid.
      for (size_t i = 1; i < glyph.words.size(); ++i) {
        const std::string& digits = glyph.words[i];
        Shape& stroke = result.strokes.emplace_back();
        for (size_t at = 0; at + 1 < digits.size(); at += 2) {
          const double x = left + weight + (digits[at] - '0') * size;
          stroke.path.push_back({{x, weight + (digits[at + 1] - '0') * size}, weight});
          right = std::max(right, x + weight);
        }
        if (stroke.path.empty()) glyph.fail("a stroke needs a point");
      }
    }
    result.width = right;
    left = right + gap;
  }
  return result;
}

/// The text is centred on the origin; `align=1` starts it there and `align=-1` ends it there.
std::vector<Shape> textOf(const Statement& statement, const Source& source) {
  Lettering text = letter(statement.word(1), statement, source);
  const double indent = std::floor(text.width * (statement.option("align", 0) - 1) / 2);
  for (Shape& stroke : text.strokes) {
    for (Knot& knot : stroke.path) knot.at.x += indent;
  }
  return text.strokes;
}

}  // namespace

std::vector<Shape> shapesOf(const Statement& statement, const Source& source) {
  if (statement.verb == "text") return textOf(statement, source);
  if (statement.verb == "line") return {Shape{knotsOf(statement, kHairline)}};
  return {closedShapeOf(statement)};
}

}  // namespace artist
