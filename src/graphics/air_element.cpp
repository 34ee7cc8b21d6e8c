/*
 * Draws a single animation frame and maps points to where that frame would show them. The
 * screen-space methods all go through `withPlacedSprite`, which sets flips on the sprite the frame
 * points to, runs the operation and clears them again. Camera-space draws bypass it, since their
 * matrix already holds offset and flips.
 */
#include "graphics/air_element.h"

#include "graphics/render_state.h"
#include "graphics/sprite_archive.h"
#include "platform/numbers.h"

namespace {

std::vector<sVECTOR> cornersOf(const std::vector<sRECT>& boxes) {
  std::vector<sVECTOR> corners;
  corners.reserve(boxes.size() * kCornersPerBox);
  const auto add = [&](int x, int y) {
    corners.push_back({static_cast<float>(x), static_cast<float>(y), 1});
  };
  for (const sRECT& box : boxes) {
    add(box.left, box.top);
    add(box.right, box.top);
    add(box.right, box.bottom);
    add(box.left, box.bottom);
  }
  return corners;
}

/// Calls `use(sprite, x, y)` with the frame's sprite flipped and its axis placed for screen space.
template <typename Use>
void withPlacedSprite(const gmAirElement& frame, float x, float y, Mirror mirror, Use use) {
  // Without a sprite `use` never runs, so the blend mode, `out` and the points stay as they were.
  if (!frame.sprite) return;
  gmSprite& sprite = *frame.sprite;
  // Unequal means flipped: a mirrored draw of a frame that is already flipped shows the sprite
  // unflipped.
  sprite.flipH = frame.flipH != mirror.horizontal;
  sprite.flipV = frame.flipV != mirror.vertical;
  // Subtracting the x offset is deliberate; backgrounds and the fight screen are laid out for it.
  use(sprite, x - static_cast<float>(frame.x), y + static_cast<float>(frame.y));
  // Other frames can point to the same sprite, so no flip may remain for their camera-space draws.
  sprite.flipH = false;
  sprite.flipV = false;
}

}  // namespace

void gmAirElement::buildCorners() {
  clsn1Corners = cornersOf(clsn1);
  clsn2Corners = cornersOf(clsn2);
}

void gmAirElement::applyBlend() const { setBlendMode(blendMode, blendDest, blendSource); }

void gmAirElement::drawTransformed(const sMATRIX& m) const { drawTransformedFrom(nullptr, m); }

void gmAirElement::drawTransformedFrom(const gmSpriteArchive* archive, const sMATRIX& m) const {
  // A given archive replaces the frame's own sprite entirely: if it lacks the numbers, nothing is
  // drawn.
  const gmSprite* shown = archive ? archive->findSprite(group, image) : sprite;
  if (shown) shown->drawTransformed(m);
}

void gmAirElement::draw(float atX, float atY, Mirror mirror) const {
  withPlacedSprite(*this, atX, atY, mirror, [&](gmSprite& placed, float axisX, float axisY) {
    applyBlend();
    placed.draw(axisX, axisY);
  });
}

void gmAirElement::drawReflected(float atX, float atY, float factor, bool mirrorH) const {
  withPlacedSprite(*this, atX, atY, {mirrorH}, [&](gmSprite& placed, float axisX, float axisY) {
    const float ownScale = placed.scaleY;
    // The negative factor turns the image over its axis. The sprite's own scale has to be put
    // back, or the next reflection would start from this one.
    placed.scaleY *= -factor;
    placed.draw(axisX, axisY);
    placed.scaleY = ownScale;
  });
}

void gmAirElement::transformPoints(std::span<sVECTOR> out, std::span<const sVECTOR> in, float atX,
                                   float atY, bool mirrorH) const {
  withPlacedSprite(*this, atX, atY, {mirrorH}, [&](gmSprite& placed, float axisX, float axisY) {
    placed.transformPoints(out, in, axisX, axisY);
  });
}

void gmAirElement::transformPairs(std::span<std::array<int, 2>> points, float atX, float atY,
                                  bool mirrorH) const {
  withPlacedSprite(*this, atX, atY, {mirrorH}, [&](gmSprite& placed, float axisX, float axisY) {
    for (auto& point : points) {
      // The sprite works on floats, so each pair takes a detour through `exact` and loses its
      // fraction on the way back.
      std::array exact{static_cast<float>(point[0]), static_cast<float>(point[1])};
      placed.transformPairs({&exact, 1}, axisX, axisY);
      point = {truncToInt(exact[0]), truncToInt(exact[1])};
    }
  });
}
