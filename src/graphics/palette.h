#pragma once

#include <SDL.h>

#include <array>
#include <span>

constexpr int kPaletteSize = 256;

using Palette = std::array<SDL_Color, kPaletteSize>;

/// The colours of a paletted surface; black for those that it lacks.
Palette getPalette(const SDL_Surface& surface);

/// Replaces the colours of a paletted surface from index `first` on.
void setPalette(SDL_Surface& surface, std::span<const SDL_Color> colours, int first = 0);
