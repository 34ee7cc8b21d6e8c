/*
 * Copies colours out of and into the palette of an SDL surface.
 */
#include "graphics/palette.h"

#include <algorithm>

Palette getPalette(const SDL_Surface& surface) {
  const SDL_Palette& own = *surface.format->palette;
  Palette colours{};
  // A surface may have fewer than 256 colours; the entries beyond them keep their zeros.
  std::copy_n(own.colors, std::clamp(own.ncolors, 0, kPaletteSize), colours.begin());
  return colours;
}

void setPalette(SDL_Surface& surface, std::span<const SDL_Color> colours, int first) {
  // SDL only reads the colours, whatever its signature says.
  SDL_SetColors(&surface, const_cast<SDL_Color*>(colours.data()), first,
                static_cast<int>(colours.size()));
}
