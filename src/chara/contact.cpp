#include "chara/contact.h"

#include <algorithm>

#include "chara/chara.h"

namespace {

bool spansOverlap(float a0, float a1, float b0, float b1) {
  return std::min(a0, a1) <= std::max(b0, b1) && std::max(a0, a1) >= std::min(b0, b1);
}

/// Whether `test` holds for any of a frame's boxes, once `toStage` has placed it.
template <typename Test>
bool anyBox(const std::vector<sVECTOR>& corners, const sMATRIX& toStage, Test test) {
  for (size_t first = 0; first < corners.size(); first += kCornersPerBox) {
    BoxCorners box;
    for (size_t i = 0; i < box.size(); ++i) box[i] = matTransformPoint(toStage, corners[first + i]);
    if (test(box)) return true;
  }
  return false;
}

}  // namespace

bool rectsOverlap(const BoxCorners& a, const BoxCorners& b) {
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
