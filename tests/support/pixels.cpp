/*
 * Reads 16-bit screen pixels and makes 8-bit images whose palette ties each index to a distinct
 * pixel, so a test can work out which texel landed where.
 */
#include "support/pixels.h"

#include "graphics/screen.h"

namespace {

// Red keeps the index's upper five bits on a 16-bit screen, and the factor 32 puts the lower three
// at the top of green, so no two indices merge. The casts wrap at 256: index 10 gives 10, 85 and
// 204.
SDL_Color colourOfIndex(int index) {
  return {static_cast<Uint8>(index), static_cast<Uint8>(index * 32 + 21),
          static_cast<Uint8>(index * 37 + 90)};
}

}  // namespace

uint16_t pixelAt(int x, int y) {
  const SDL_Surface& screen = *screenSurface();
  // The pitch counts bytes and may include padding, so half of it is the distance between rows in
  // pixels.
  return static_cast<const uint16_t*>(screen.pixels)[y * screen.pitch / 2 + x];
}

std::vector<uint16_t> screenPixels() {
  std::vector<uint16_t> pixels;
  pixels.reserve(kScreenWidth * kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) pixels.push_back(pixelAt(x, y));
  }
  return pixels;
}

uint16_t rgb(int red, int green, int blue) {
  return SDL_MapRGB(screenSurface()->format, red, green, blue);
}

SurfacePtr makeImage(int width, int height, const std::function<int(int u, int v)>& texelAt) {
  SurfacePtr image(SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 8, 0, 0, 0, 0));
  for (int index = 0; index < 256; ++index) {
    SDL_Color colour = colourOfIndex(index);
    SDL_SetColors(image.get(), &colour, index, 1);
  }
  for (int v = 0; v < height; ++v) {
    for (int u = 0; u < width; ++u) {
      static_cast<Uint8*>(image->pixels)[v * image->pitch + u] = texelAt(u, v);
    }
  }
  return image;
}

uint16_t pixelOfIndex(int index) {
  const SDL_Color colour = colourOfIndex(index);
  return rgb(colour.r, colour.g, colour.b);
}
