/*
 * Does arithmetic on plane vectors component by component. The third component takes part in sums
 * and products like the others, so a point minus a point is a direction (1 - 1 = 0), while the
 * distance leaves it out.
 */
#pragma once

#include <cmath>

/// A point (w = 1) or a direction (w = 0) in the plane. Matrices translate only points.
struct sVECTOR {
  float x = 0;
  float y = 0;
  float w = 0;

  bool operator==(const sVECTOR&) const = default;
};

constexpr void vecSet(sVECTOR& v, float x, float y, float w) { v = {x, y, w}; }
constexpr void vecCopy(sVECTOR& dst, const sVECTOR& src) { dst = src; }

constexpr sVECTOR vecAdd(const sVECTOR& a, const sVECTOR& b) {
  return {a.x + b.x, a.y + b.y, a.w + b.w};
}
constexpr sVECTOR vecSub(const sVECTOR& a, const sVECTOR& b) {
  return {a.x - b.x, a.y - b.y, a.w - b.w};
}
constexpr sVECTOR vecMul(const sVECTOR& a, const sVECTOR& b) {
  return {a.x * b.x, a.y * b.y, a.w * b.w};
}

inline float vecDistance2D(const sVECTOR& a, const sVECTOR& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

constexpr float vecMaxComponent(const sVECTOR& v) {
  const float winner = v.x >= v.y ? v.x : v.y;
  return winner >= v.w ? winner : v.w;
}

// `w` competes too: the point (5, 7) with w = 1 gives 1, not 5.
constexpr float vecMinComponent(const sVECTOR& v) {
  const float winner = v.x >= v.y ? v.y : v.x;
  return winner >= v.w ? v.w : winner;
}
