#pragma once

#include <array>

#include "core/matrix.h"

/// How a character or an effect is mirrored in the floor.
struct ShadowCaster {
  /// Sets the blend for the shadow of something at height `y`, which is negative above the ground.
  void applyShadowBlend(float groundLine, float y) const;

  /// `placement`, mirrored about the ground line and shifted by `shadowOffset`.
  sMATRIX reflectionMatrix(const sMATRIX& placement, float groundLine) const;
  /// The same, squashed by `shadowYScale`.
  sMATRIX shadowMatrix(const sMATRIX& placement, float groundLine) const;

  /// The heights at which a shadow keeps none, and `shadowFactor`, of the floor's brightness.
  std::array<float, 2> fadeRange{};
  /// 256 minus the stage's shadow intensity.
  int shadowFactor = 0;
  /// 0xRRGGBB, added to the darkened floor.
  int shadowColor = 0;
  float shadowYScale = 1;
  float shadowOffset = 0;
};
