#pragma once

#include <SDL.h>

#include <cstdint>

#include "graphics/blender.h"

/// The loop of one of the six modes that read the target, built for this processor.
Blender::SpanLoop mixLoopOf(BlendMode mode, bool transparent, const blend::Factors& factors);

/// A palette colour as the loops read it: red in bits 0-7, green in bits 16-23 and blue in bits
/// 24-31.
constexpr uint32_t colourWordOf(SDL_Color colour) {
  return uint32_t{colour.r} | uint32_t{colour.g} << 16 | uint32_t{colour.b} << 24;
}
