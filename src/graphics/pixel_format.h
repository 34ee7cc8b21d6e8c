#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>

/// Where one colour channel lies in a 16-bit pixel. The operations also work on vectors.
struct Channel {
  uint16_t mask = 0;
  uint8_t shift = 0;
  uint8_t loss = 0;

  /// The channel on a scale of 0 to 255, with zeros for the bits that the pixel does not keep.
  template <typename T>
  T extract(T pixel) const {
    return (pixel & mask) >> shift << loss;
  }

  /// The bits of a pixel for the low eight bits of `value`.
  template <typename T>
  T place(T value) const {
    return (value >> loss << shift) & mask;
  }

  bool operator==(const Channel&) const = default;
};

/// Red, green and blue.
using PixelFormat = std::array<Channel, 3>;

inline PixelFormat pixelFormatOf(const SDL_Surface& surface) {
  const SDL_PixelFormat& format = *surface.format;
  return {{{static_cast<uint16_t>(format.Rmask), format.Rshift, format.Rloss},
           {static_cast<uint16_t>(format.Gmask), format.Gshift, format.Gloss},
           {static_cast<uint16_t>(format.Bmask), format.Bshift, format.Bloss}}};
}
