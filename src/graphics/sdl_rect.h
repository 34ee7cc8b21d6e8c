#pragma once

#include <SDL.h>

/// SDL's rectangles hold 16-bit numbers, and larger ones wrap.
constexpr SDL_Rect toSdlRect(int x, int y, int w, int h) {
  return {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
          static_cast<Uint16>(h)};
}
