#include "core/matrix.h"

#include <gtest/gtest.h>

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
    EXPECT_FLOAT_EQ(matTransformPoint(matrix, {0, 1, 0}).x, 2);
  }
}

}  // namespace
