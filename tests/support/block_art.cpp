/*
 * Makes solid sprites in the palette of `makeImage`, so that a screen pixel tells which block was
 * drawn there.
 */
#include "support/block_art.h"

#include "support/pixels.h"

pack::Palette rigPalette() {
  const SurfacePtr image = makeImage(1, 1, [](int, int) { return 0; });
  pack::Palette palette;
  for (size_t index = 0; index < palette.size(); ++index) {
    const SDL_Color& colour = image->format->palette->colors[index];
    palette[index] = {colour.r, colour.g, colour.b};
  }
  return palette;
}

// The axis is the box's corner negated: {-10, -40, 20, 40} gives a 20 x 40 image with its axis at
// (10, 40).
pack::Sprite block(int group, int number, SDL_Rect box, int colour) {
  return {.group = group,
          .number = number,
          .axisX = -box.x,
          .axisY = -box.y,
          .image = {box.w, box.h, static_cast<uint8_t>(colour)},
          .palette = rigPalette()};
}
