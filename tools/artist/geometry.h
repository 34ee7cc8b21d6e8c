#pragma once

#include <cmath>
#include <vector>

namespace artist {

/// A point or a direction. Y grows downwards, so positive angles turn clockwise.
struct Point {
  double x = 0;
  double y = 0;
};

inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
inline double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
inline double length(Point a) { return std::sqrt(dot(a, a)); }
Point turned(Point point, double degrees);

/// A number from 0 up to 1 that looks random and depends on nothing but the arguments.
double noise(int a, int b);

/// A coordinate system, placed in its parent's or else in the picture's.
struct Frame {
  const Frame* parent = nullptr;
  Point origin;
  double angle = 0;
  Point scale{1, 1};
  /// How far x leans to the right for each unit of height.
  double slant = 0;
  /// How much x spreads for each unit of y, which gives floors their perspective.
  double taper = 0;

  Point toPicture(Point point) const;
  /// The pixels that one unit covers.
  double zoom() const;
};

/// The angles of the two bones of a limb that reaches from `root` towards `target`. A bone at
/// angle 0 hangs straight down; the sign of `bend` chooses the side on which the joint lies.
struct Reach {
  double upper = 0;
  double lower = 0;
};
Reach reach(Point root, Point target, double upperLength, double lowerLength, double bend);

/// A point of a path, with the radius of the stroke there.
struct Knot {
  Point at;
  double radius = 0;
};

/// The corners of a closed path cut twice, which leaves a smooth curve.
std::vector<Knot> rounded(std::vector<Knot> path);

/// Where a point lies in a shape.
struct Sample {
  /// The distance to the edge: positive inside, negative outside.
  double depth = 0;
  /// The unit direction towards the nearest edge.
  Point outward;
  /// The radius of the stroke there.
  double radius = 0;
};

/// Every shape is a path in picture coordinates, stroked with a varying radius or else filled.
struct Shape {
  std::vector<Knot> path;
  bool filled = false;

  Sample sample(Point point) const;
};

}  // namespace artist
