/*
 * Sets up a drawing operation: it checks both surfaces, prepares the shared blender from the
 * current render state, then settles the area that may be painted.
 */
#include "graphics/painter.h"

namespace {

bool hasPixelsOf(const SDL_Surface* surface, int bytes) {
  return surface && surface->pixels && surface->w > 0 && surface->h > 0 &&
         surface->format->BytesPerPixel == bytes;
}

std::span<const SDL_Color> coloursOf(const SDL_Surface* surface) {
  const SDL_Palette* palette = surface ? surface->format->palette : nullptr;
  if (!palette) return {};
  return {palette->colors, static_cast<size_t>(palette->ncolors)};
}

}  // namespace

Painter::Painter(SDL_Surface* source, Bounds bounds) : source_(source) {
  // Returning here leaves both intervals empty, so there is nothing to paint; a null source
  // passes.
  if (!hasPixelsOf(target_, 2) || (source_ && !hasPixelsOf(source_, 1))) return;
  if (source_) {
    texels_ = static_cast<const uint8_t*>(source_->pixels);
    sourcePitch_ = source_->pitch;
  }

  const sRenderState state = getRenderState();
  blender_.prepare(pixelFormatOf(*target_), state, getTint(), coloursOf(source_));

  columns_ = {0, target_->w};
  rows_ = {0, target_->h};
  if (bounds == Bounds::ClipWindow) {
    // The clip window includes its last column and row, while intervals exclude their end: x1 =
    // 319 becomes 320.
    columns_ = columns_.within({state.clipWindow.x0, state.clipWindow.x1 + 1});
    rows_ = rows_.within({state.clipWindow.y0, state.clipWindow.y1 + 1});
  }
}
