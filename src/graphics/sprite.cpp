/*
 * Places a sprite by building one matrix from its angle, scale, flips and position and sending the
 * image's corners through it to the quad renderer. The point-moving calls use the same matrix, so
 * a point in the sprite's space lands where the drawn image shows it. The blit skips all this and
 * copies a rectangle through SDL.
 */
#include "graphics/sprite.h"

#include <algorithm>

#include "graphics/raster.h"
#include "graphics/render_state.h"
#include "graphics/screen.h"
#include "graphics/sdl_rect.h"

// Corners are measured from the axis point: a width of 40 with axisX 10 runs from -10 to 30. The
// order has to match that of Quad.
std::array<sVECTOR, 4> gmSprite::corners() const {
  const auto left = static_cast<float>(-axisX);
  const auto top = static_cast<float>(-axisY);
  const auto right = static_cast<float>(width() - axisX);
  const auto bottom = static_cast<float>(height() - axisY);
  return {{{left, top, 1}, {right, top, 1}, {right, bottom, 1}, {left, bottom, 1}}};
}

void gmSprite::draw(float x, float y) const { drawThrough(screenTransform(x, y)); }

// The sprite's own angle, scale and flips play no part here; m has to contain them.
void gmSprite::drawTransformed(const sMATRIX& m) const {
  drawThrough(matMultiply(getRenderMatrix(), m));
}

void gmSprite::blit(int x, int y, int w, int h, int srcX, int srcY) const {
  if (!surface) return;
  SDL_Rect from = toSdlRect(srcX, srcY, w, h);
  // SDL writes the clipped rectangle back into this one.
  SDL_Rect to = toSdlRect(x, y, w, h);
  SDL_UpperBlit(surface.get(), &from, getRenderTarget(), &to);
}

void gmSprite::transformPoints(std::span<sVECTOR> out, std::span<const sVECTOR> in, float x,
                               float y) const {
  const sMATRIX toScreen = screenTransform(x, y);
  // The output must have room for as many points as the input.
  std::ranges::transform(in, out.begin(),
                         [&](const sVECTOR& point) { return matTransformPoint(toScreen, point); });
}

void gmSprite::transformPairs(std::span<std::array<float, 2>> points, float x, float y) const {
  const sMATRIX toScreen = screenTransform(x, y);
  for (auto& point : points) {
    const sVECTOR moved = matTransformPoint(toScreen, {point[0], point[1], 1});
    point = {moved.x, moved.y};
  }
}

sMATRIX gmSprite::screenTransform(float x, float y) const {
  // A negative scale mirrors about the axis point, not the image's centre, so -10 to 30 becomes
  // -30 to 10.
  const sVECTOR scale{flipH ? -scaleX : scaleX, flipV ? -scaleY : scaleY, 1};
  return matRotateScaleTranslate(angle, scale, {x + kScreenCentreX, y, 1});
}

void gmSprite::drawThrough(const sMATRIX& toScreen) const {
  if (!surface) return;
  const auto w = static_cast<float>(surface->w);
  const auto h = static_cast<float>(surface->h);
  const std::array<sVECTOR, 4> points = corners();
  Quad quad{{{.u = 0, .v = 0}, {.u = w, .v = 0}, {.u = w, .v = h}, {.u = 0, .v = h}}};
  for (size_t i = 0; i < quad.size(); ++i) {
    const sVECTOR point = matTransformPoint(toScreen, points[i]);
    quad[i].x = point.x;
    quad[i].y = point.y;
  }
  // The quad renderer reads the global source, so this has to come first. It stays set after the
  // draw.
  setSourceSurface(surface.get());
  drawTexturedQuad(quad);
}
