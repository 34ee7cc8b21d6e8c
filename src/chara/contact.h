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

/// The stretch of the stage that a frame's boxes of one kind cover, as `rectsOverlap` sees them.
struct BoxBounds {
  /// Without boxes, or with none that could overlap anything, there is nothing to meet.
  bool any = false;
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  /// False only if no box within these bounds can meet a box within `other`.
  bool mayMeet(const BoxBounds& other) const {
    return any && other.any && left <= other.right && right >= other.left && top <= other.bottom &&
           bottom >= other.top;
  }
};

/// The bounds of the attack boxes of the character's current frame.
BoxBounds attackBounds(const gmChara& attacker);
/// The bounds of its body boxes.
BoxBounds bodyBounds(const gmChara& defender);
