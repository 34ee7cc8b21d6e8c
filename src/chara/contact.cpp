/*
 * Tests whether one character's attack boxes touch another's body boxes. The exact test places
 * every corner on the stage and compares boxes pair by pair, while the bounds give one rectangle
 * per character for a cheaper test beforehand. Both must treat corners alike, or the bounds could
 * rule out a pair that really meets.
 */
#include "chara/contact.h"

#include <algorithm>
#include <cmath>

#include "chara/chara.h"

namespace {

bool spansOverlap(float a0, float a1, float b0, float b1) {
  // The ends may come in either order, as they do in a mirrored box. Touching counts: 0 to 10
  // meets 10 to 20.
  return std::min(a0, a1) <= std::max(b0, b1) && std::max(a0, a1) >= std::min(b0, b1);
}

/// Whether `test` holds for any of a frame's boxes, once `toStage` has placed it.
template <typename Test>
bool anyBox(const std::vector<sVECTOR>& corners, const sMATRIX& toStage, Test test) {
  // The list must hold whole boxes, because a full set of corners is read from each start.
  for (size_t first = 0; first < corners.size(); first += kCornersPerBox) {
    BoxCorners box;
    for (size_t i = 0; i < box.size(); ++i) box[i] = matTransformPoint(toStage, corners[first + i]);
    if (test(box)) return true;
  }
  return false;
}

/// Widens `bounds` by a box's span on both axes. A span with a NaN overlaps nothing.
void include(BoxBounds& bounds, const sVECTOR& first, const sVECTOR& opposite) {
  // `std::min` and `std::max` keep their first argument when a NaN is compared. A NaN in `first`
  // therefore reaches the span, while one in `opposite` leaves a span of no width at `first`.
  // `spansOverlap` passes its ends in the same order and gets the same result.
  const float left = std::min(first.x, opposite.x);
  const float right = std::max(first.x, opposite.x);
  const float top = std::min(first.y, opposite.y);
  const float bottom = std::max(first.y, opposite.y);
  if (std::isnan(left) || std::isnan(right) || std::isnan(top) || std::isnan(bottom)) return;
  // The first box replaces the zeros, which would otherwise stretch the bounds to the stage's
  // origin.
  if (!bounds.any) {
    bounds = {.any = true, .left = left, .right = right, .top = top, .bottom = bottom};
    return;
  }
  bounds.left = std::min(bounds.left, left);
  bounds.right = std::max(bounds.right, right);
  bounds.top = std::min(bounds.top, top);
  bounds.bottom = std::max(bounds.bottom, bottom);
}

// The corners are placed exactly as `anyBox` places them, so that the bounds hold every box that
// `rectsOverlap` is given.
BoxBounds boundsOf(const gmAirElement* frame, const std::vector<sVECTOR> gmAirElement::*corners,
                   const sMATRIX& toStage) {
  BoxBounds bounds;
  if (!frame) return bounds;
  const std::vector<sVECTOR>& all = frame->*corners;
  for (size_t first = 0; first < all.size(); first += kCornersPerBox) {
    include(bounds, matTransformPoint(toStage, all[first]),
            matTransformPoint(toStage, all[first + 2]));
  }
  return bounds;
}

}  // namespace

BoxBounds attackBounds(const gmChara& attacker) {
  return boundsOf(attacker.currentFrame(), &gmAirElement::clsn1Corners, attacker.clsnMatrix);
}

BoxBounds bodyBounds(const gmChara& defender) {
  return boundsOf(defender.currentFrame(), &gmAirElement::clsn2Corners, defender.clsnMatrix);
}

bool rectsOverlap(const BoxCorners& a, const BoxCorners& b) {
  // Corners 0 and 2 are the diagonal. A 10 by 10 box turned 45 degrees about corner 0 can have
  // corner 2 straight below it, and then counts as having no width.
  return spansOverlap(a[0].x, a[2].x, b[0].x, b[2].x) &&
         spansOverlap(a[0].y, a[2].y, b[0].y, b[2].y);
}

bool boxesMeet(const gmChara& attacker, const gmChara& defender) {
  const gmAirElement* strike = attacker.currentFrame();
  const gmAirElement* pose = defender.currentFrame();
  if (!strike || !pose) return false;
  return anyBox(strike->clsn1Corners, attacker.clsnMatrix, [&](const BoxCorners& attackBox) {
    return anyBox(pose->clsn2Corners, defender.clsnMatrix,
                  [&](const BoxCorners& bodyBox) { return rectsOverlap(bodyBox, attackBox); });
  });
}
