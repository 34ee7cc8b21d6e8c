#pragma once

#include <array>

#include "graphics/air_element.h"

class gmChara;

/// A collision box on the stage, clockwise from what was its top left corner.
using BoxCorners = std::array<sVECTOR, kCornersPerBox>;

/// Whether two boxes overlap or touch. A box that is turned counts as the upright one that has the
/// same first diagonal.
bool rectsOverlap(const BoxCorners& a, const BoxCorners& b);

/// Whether an attack box of `attacker`'s current frame meets a body box of `defender`'s.
bool boxesMeet(const gmChara& attacker, const gmChara& defender);
