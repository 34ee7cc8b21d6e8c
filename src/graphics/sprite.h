#pragma once

#include <SDL.h>

#include <array>
#include <memory>
#include <span>

#include "core/matrix.h"

/// An 8-bit image with an axis: the point of it that lands on the drawing position. A sprite
/// without a surface draws nothing.
class gmSprite {
 public:
  int width() const { return surface ? surface->w : 0; }
  int height() const { return surface ? surface->h : 0; }

  /// The corners relative to the axis: top left, top right, bottom right, bottom left.
  std::array<sVECTOR, 4> corners() const;

  /// Draws in screen space, where x counts from the centre, with the angle, scales and
  /// flips.
  void draw(float x, float y) const;
  /// Draws in camera space, through `m` and then the render matrix. The angle, scales and flips do
  /// not apply.
  void drawTransformed(const sMATRIX& m) const;
  /// Copies a rectangle of the image to (x, y) of the render target. The render state does not
  /// apply; the surface's colour key does.
  void blit(int x, int y, int w, int h, int srcX, int srcY) const;

  /// Takes points relative to the axis to where `draw(x, y)` shows them. `out` is as long as `in`.
  void transformPoints(std::span<sVECTOR> out, std::span<const sVECTOR> in, float x, float y) const;
  /// The same for (x, y) pairs, in place.
  void transformPairs(std::span<std::array<float, 2>> points, float x, float y) const;

  /// In radians; a positive angle turns counter-clockwise.
  float angle = 0;
  float scaleX = 1;
  float scaleY = 1;
  bool flipH = false;
  bool flipV = false;

  int group = 0;
  int number = 0;
  /// From the image's top left corner.
  int axisX = 0;
  int axisY = 0;
  /// Whether the image took its colours from an earlier entry of its archive.
  bool samePalette = false;
  /// Has 256 colours. Linked entries of an archive share one surface.
  std::shared_ptr<SDL_Surface> surface;
  bool linked = false;
  /// The 1-based position in the archive of the entry whose image a linked entry shows.
  int linkIndex = 0;

 private:
  sMATRIX screenTransform(float x, float y) const;
  void drawThrough(const sMATRIX& toScreen) const;
};
