/*
 * Checks the order in which rotation, scale and movement act on a point, and compares the combined
 * function with plain sine and cosine, bit by bit.
 */
#include "core/matrix.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

TEST(Matrix, RotatesCounterClockwiseThenScalesThenMoves) {
  constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
  const sVECTOR scale{2, 3, 1};
  const sVECTOR move{10, 20};
  const sMATRIX product =
      matMultiply(matTranslate(move), matMultiply(matScale(scale), matRotate(kQuarterTurn)));
  for (const sMATRIX& matrix : {product, matRotateScaleTranslate(kQuarterTurn, scale, move)}) {
    EXPECT_EQ(matTransformPoint(matrix, {1, 0, 1}), (sVECTOR{10, 17, 1}));
    // With a third component of 0 the movement does not apply, so x is 2 and not 12.
    EXPECT_FLOAT_EQ(matTransformPoint(matrix, {0, 1, 0}).x, 2);
  }
}

// Upright objects skip the sine and cosine, which must not move a corner or flip a zero's sign.
TEST(Matrix, MatchesTheSineAndCosineAtEveryAngle) {
  const sVECTOR scale{-1.5f, 2, 1};
  const sVECTOR move{3, -4};
  // 1e-30 has a cosine of 1 but a sine that is not zero, so it must not be handled like 0.
  for (const float angle : {0.0f, -0.0f, 1e-30f, -0.5f, 3.0f}) {
    const auto cos = static_cast<float>(std::cos(double{angle}));
    const auto sin = static_cast<float>(std::sin(double{angle}));
    const float expected[2][2] = {{scale.x * cos, scale.x * sin}, {-scale.y * sin, scale.y * cos}};
    const sMATRIX matrix = matRotateScaleTranslate(angle, scale, move);
    for (int row = 0; row < 2; ++row) {
      for (int column = 0; column < 2; ++column) {
        // Compares bits because 0.0 equals -0.0 as a float. At angle 0, -1.5 times 0 has to give
        // -0.0.
        EXPECT_EQ(std::bit_cast<uint32_t>(matrix.m[row][column]),
                  std::bit_cast<uint32_t>(expected[row][column]))
            << "angle " << angle << ", row " << row << ", column " << column;
      }
    }
  }
}

}  // namespace
