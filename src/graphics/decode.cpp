#include "graphics/decode.h"

#include <SDL_image.h>

#include <cstring>

#include "graphics/palette.h"
#include "platform/numbers.h"

namespace {

constexpr int kIndexedDepth = 8;

struct StreamCloser {
  void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

std::unique_ptr<SDL_RWops, StreamCloser> openStream(std::string_view bytes) {
  return std::unique_ptr<SDL_RWops, StreamCloser>(
      SDL_RWFromConstMem(bytes.data(), saturateToInt(std::ssize(bytes))));
}

SurfacePtr withFullPalette(SurfacePtr image) {
  if (image->format->palette->ncolors == kPaletteSize) return image;
  SurfacePtr copy(
      SDL_CreateRGBSurface(SDL_SWSURFACE, image->w, image->h, kIndexedDepth, 0, 0, 0, 0));
  if (!copy) return nullptr;
  setPalette(*copy, getPalette(*image));
  for (int y = 0; y < image->h; ++y) {
    std::memcpy(static_cast<Uint8*>(copy->pixels) + y * copy->pitch,
                static_cast<const Uint8*>(image->pixels) + y * image->pitch, image->w);
  }
  return copy;
}

}  // namespace

SurfacePtr decodeImage(std::string_view bytes) {
  SurfacePtr image(IMG_Load_RW(openStream(bytes).get(), /*freesrc=*/0));
  if (!image) return nullptr;
  if (image->format->BitsPerPixel != kIndexedDepth || !image->format->palette || !image->pixels) {
    SDL_SetError("Not an 8-bit image with a palette");
    return nullptr;
  }
  return withFullPalette(std::move(image));
}

ChunkPtr decodeSound(std::string_view bytes) {
  return ChunkPtr(Mix_LoadWAV_RW(openStream(bytes).get(), /*freesrc=*/0));
}
