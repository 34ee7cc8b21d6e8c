#include "core/matrix.h"

#include <cmath>

namespace {

// Rounding once, at the end, decides on which pixel a corner lands.
float dot(const float (&row)[3], double x, double y, double w) {
  return static_cast<float>(row[0] * x + row[1] * y + row[2] * w);
}

}  // namespace

sMATRIX matRotate(float angle) { return matRotateScaleTranslate(angle, {1, 1, 1}, {}); }

sMATRIX matRotateScaleTranslate(float angle, const sVECTOR& s, const sVECTOR& t) {
  // Nearly every object stands upright, and for a crowd of them the library's sine and cosine
  // would cost more than the rest of the frame. Both are exact at a zero angle of either sign.
  const bool upright = angle == 0;
  const auto cos = upright ? 1.0f : static_cast<float>(std::cos(double{angle}));
  const auto sin = upright ? angle : static_cast<float>(std::sin(double{angle}));
  return {{{s.x * cos, s.x * sin, t.x}, {-s.y * sin, s.y * cos, t.y}, {0, 0, 1}}};
}

sMATRIX matMultiply(const sMATRIX& a, const sMATRIX& b) {
  sMATRIX product;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      product.m[row][column] = dot(a.m[row], b.m[0][column], b.m[1][column], b.m[2][column]);
    }
  }
  return product;
}

sVECTOR matTransformPoint(const sMATRIX& m, const sVECTOR& v) {
  return {dot(m.m[0], v.x, v.y, v.w), dot(m.m[1], v.x, v.y, v.w), dot(m.m[2], v.x, v.y, v.w)};
}
