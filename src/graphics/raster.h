#pragma once

#include <array>
#include <cstdint>

// Drawing from the source surface onto the render target, under the render state in force. Whatever
// the arguments and the clip window, no access strays outside the target or the source.

/// A place on the target, and the place in the source that it shows.
struct QuadCorner {
  float x;
  float y;
  float u;
  float v;
};

/// The corners of an image in the order top left, top right, bottom right, bottom left.
using Quad = std::array<QuadCorner, 4>;

/// Draws a quadrilateral within the clip window, without its bottom row and right column.
void drawTexturedQuad(const Quad& quad);

/// Draws texel (u, v), clamped into the source, at (x, y). The clip window does not apply.
void plotPixel(int x, int y, int u, int v);

/// Covers a rectangle within the clip window with texel (0, 0), or needs no source in the modes
/// that take a colour. It turns colour-0 transparency off and leaves it off.
void fillRect(int x, int y, int w, int h);

/// Draws texel (0, 0) along a line within the clip window, both ends included.
void drawLine(int16_t x0, int16_t y0, int16_t x1, int16_t y1);
