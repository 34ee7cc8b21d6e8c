#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>

#include "graphics/blender.h"

/// The loop of one of the six modes that read the target, built for this processor.
Blender::SpanLoop mixLoopOf(BlendMode mode, bool transparent, const blend::Factors& factors);

/// A palette colour as the loops read it, for an even and for an odd pixel: red and green in the
/// low half of the first and in the high half of the second, blue in the other halves.
constexpr std::array<uint32_t, 2> colourWordsOf(SDL_Color colour) {
  const uint32_t redGreen = uint32_t{colour.r} | uint32_t{colour.g} << 8;
  return {redGreen | uint32_t{colour.b} << 16, colour.b | redGreen << 16};
}
