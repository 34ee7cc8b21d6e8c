/*
 * Does the plane maths of a drawing: nested frames carry points into the picture, a two-bone
 * solver poses limbs, and shapes report how deep a point lies in them. Angles pass between
 * functions in degrees. No state is kept between calls.
 */
#include "artist/geometry.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numbers>

namespace artist {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
// Keeps divisions by a length finite when two points coincide.
constexpr double kTiny = 1e-9;

Knot between(const Knot& a, const Knot& b, double share) {
  return {a.at + (b.at - a.at) * share, a.radius + (b.radius - a.radius) * share};
}

Knot nearestOnSegment(const Knot& a, const Knot& b, Point point) {
  const Point along = b.at - a.at;
  return between(a, b,
                 std::clamp(dot(point - a.at, along) / (dot(along, along) + kTiny), 0.0, 1.0));
}

/// Whether the ray from `point` to the right crosses the segment.
bool crosses(Point a, Point b, Point point) {
  // Level edges fail the first test, so the division never sees equal heights.
  return (a.y > point.y) != (b.y > point.y) &&
         point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y);
}

/// The angle of a bone that points along `direction`.
double boneAngle(Point direction) { return std::atan2(-direction.x, direction.y) / kDegree; }

}  // namespace

Point turned(Point point, double degrees) {
  const double sine = std::sin(degrees * kDegree);
  const double cosine = std::cos(degrees * kDegree);
  return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

// The multipliers are arbitrary odd numbers with well-mixed bits.
double noise(int a, int b) {
  // Unsigned arithmetic wraps, so negative arguments work; the added 1 stops (0, 0) from staying 0
  // throughout.
  uint32_t bits =
      static_cast<uint32_t>(a) * 0x9E3779B1u + static_cast<uint32_t>(b) * 0x85EBCA77u + 1;
  bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
  bits = (bits ^ bits >> 12) * 0x297A2D39u;
  return (bits ^ bits >> 15) / 0x1p32;
}

Point Frame::toPicture(Point point) const {
  // Taper and slant act before scaling: with taper 0.1 alone, x 2 at y 5 becomes 3.
  const double x = point.x * (1 + taper * point.y) - slant * point.y;
  const Point placed = origin + turned({x * scale.x, point.y * scale.y}, angle);
  return parent ? parent->toPicture(placed) : placed;
}

double Frame::zoom() const {
  return std::sqrt(std::abs(scale.x * scale.y)) * (parent ? parent->zoom() : 1);
}

Reach reach(Point root, Point target, double upperLength, double lowerLength, double bend) {
  const double span = length(target - root) + kTiny;
  const double cosine = (upperLength * upperLength + span * span - lowerLength * lowerLength) /
                        (2 * upperLength * span);
  // Lengths 3 and 4 over a span of 5 give cosine 0.6, about 53 degrees. Clamping straightens the
  // limb towards a target that is too far.
  const double opening = std::acos(std::clamp(cosine, -1.0, 1.0)) / kDegree;
  const double upper = boneAngle(target - root) + std::copysign(opening, bend);
  return {upper, boneAngle(target - root - turned({0, upperLength}, upper))};
}

std::vector<Knot> rounded(std::vector<Knot> path) {
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<Knot> cut;
    for (size_t i = 0; i < path.size(); ++i) {
      const Knot& next = path[(i + 1) % path.size()];
      cut.push_back(between(path[i], next, 0.25));
      cut.push_back(between(path[i], next, 0.75));
    }
    path = std::move(cut);
  }
  return path;
}

Sample Shape::sample(Point point) const {
  Sample best{-std::numeric_limits<double>::infinity(), {}, 0};
  bool enclosed = false;
  // A filled path starts from its last knot to include the closing edge; a stroke starts with a
  // zero-length segment, so one knot still makes a dot. The path must not be empty.
  const Knot* previous = filled ? &path.back() : &path.front();
  for (const Knot& knot : path) {
    const Knot nearest = nearestOnSegment(*previous, knot, point);
    const Point away = point - nearest.at;
    const double distance = length(away);
    // Depth decides, not distance: radius 5 at distance 4 beats radius 1 at distance 2.
    if (nearest.radius - distance > best.depth) {
      best = {nearest.radius - distance, away * (1 / (distance + kTiny)), nearest.radius};
    }
    enclosed ^= filled && crosses(previous->at, knot.at, point);
    previous = &knot;
  }
  // Inside a filled outline the edge lies the opposite way, so both depth and direction flip.
  return enclosed ? Sample{-best.depth, best.outward * -1, 0} : best;
}

}  // namespace artist
