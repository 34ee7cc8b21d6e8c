#pragma once

#include "core/vector.h"

/// Files give angles in degrees. Multiplying by this rounds differently from dividing by 180.
constexpr float kHalfTurnsPerDegree = 1.0f / 180;

/// A transform of the plane, row by row; it multiplies column vectors. A new one is the identity.
struct sMATRIX {
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
};

constexpr void matCopy(sMATRIX& dst, const sMATRIX& src) { dst = src; }

constexpr sMATRIX matIdentity() { return {}; }
constexpr sMATRIX matTranslate(const sVECTOR& t) { return {{{1, 0, t.x}, {0, 1, t.y}, {0, 0, 1}}}; }
constexpr sMATRIX matScale(const sVECTOR& s) { return {{{s.x, 0, 0}, {0, s.y, 0}, {0, 0, s.w}}}; }

/// `angle` is in radians; a positive one turns counter-clockwise on the screen.
sMATRIX matRotate(float angle);

/// Rotates a point, then scales it, then moves it.
sMATRIX matRotateScaleTranslate(float angle, const sVECTOR& s, const sVECTOR& t);

/// The transform that applies `b` first and then `a`.
sMATRIX matMultiply(const sMATRIX& a, const sMATRIX& b);

sVECTOR matTransformPoint(const sMATRIX& m, const sVECTOR& v);
