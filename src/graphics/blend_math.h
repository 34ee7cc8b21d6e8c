#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "graphics/blend_mode.h"
#include "graphics/pixel_format.h"

/// The arithmetic of the blend modes and the tint, one pixel at a time under any factors. Sums wrap
/// and are then read as signed. The vector loops give the same results while `Factors::fitLanes`
/// holds: then no weighted channel exceeds 255 * 256.
namespace blend {

constexpr int kLaneCount = 8;
using Lanes = uint16_t __attribute__((vector_size(kLaneCount * sizeof(uint16_t))));

/// Red, green and blue.
template <typename T>
using Colour = std::array<T, 3>;

/// What a draw's settings come to for the arithmetic.
struct Factors {
  PixelFormat format;
  uint32_t dest = 0;
  uint32_t source = 0;
  /// The source of the modes that take a colour.
  Colour<uint32_t> colour{};
  bool tinted = false;
  uint32_t tintMultiplier = 0;
  /// The tint's colour times its amount.
  Colour<uint32_t> tintTerm{};

  bool fitLanes() const {
    return std::max({dest, source, tintMultiplier}) <= kFullWeight &&
           std::ranges::max(tintTerm) <= UINT16_MAX;
  }
  bool operator==(const Factors&) const = default;
};

inline uint32_t cappedSum(uint32_t a, uint32_t b) {
  return std::min(static_cast<int>(a + b) / kFullWeight, kChannelMax);
}

template <uint16_t Divisor>
uint32_t clampedDifference(uint32_t a, uint32_t b) {
  return std::clamp(static_cast<int>(a - b) / Divisor, 0, kChannelMax);
}

/// One channel from its weighted source and weighted target. Two modes divide by 255 on purpose.
template <BlendMode Mode>
uint32_t combine(uint32_t source, uint32_t target) {
  if constexpr (Mode == BLEND_SUB) return clampedDifference<kChannelMax>(target, source);
  if constexpr (Mode == BLEND_REVSUB) return clampedDifference<kChannelMax>(source, target);
  if constexpr (Mode == BLEND_SUBCOLOR) return clampedDifference<kFullWeight>(target, source);
  if constexpr (Mode == BLEND_COLORSUB) return clampedDifference<kFullWeight>(source, target);
  return cappedSum(source, target);
}

/// The pixel whose channel c is `valueOf(c)`.
template <typename T, typename ChannelValue>
T packPixel(const PixelFormat& format, ChannelValue valueOf) {
  return format[0].place<T>(valueOf(0)) | format[1].place<T>(valueOf(1)) |
         format[2].place<T>(valueOf(2));
}

inline uint32_t applyTint(const Factors& factors, uint32_t pixel) {
  if (!factors.tinted) return pixel;
  return packPixel<uint32_t>(factors.format, [&](int c) {
    return cappedSum(factors.format[c].extract(pixel) * factors.tintMultiplier,
                     factors.tintTerm[c]);
  });
}

/// The pixel that a mode which reads the target makes of `source` over `target`.
template <BlendMode Mode>
uint32_t mixPixel(const Factors& factors, const Colour<uint32_t>& source, uint32_t target) {
  return applyTint(factors, packPixel<uint32_t>(factors.format, [&](int c) {
                     return combine<Mode>(source[c] * factors.source,
                                          factors.format[c].extract(target) * factors.dest);
                   }));
}

}  // namespace blend
