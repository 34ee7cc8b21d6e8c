// Every function here that takes or gives a wide vector ends up inside a loop built for AVX2, so no
// call ever passes one by the baseline's rules.
#pragma GCC diagnostic ignored "-Wpsabi"

#include "graphics/mix_loop.h"

#ifdef __SSE2__
#include <immintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "platform/vector_width.h"

namespace {

using blend::Colour;
using blend::Factors;
using Tables = Blender::Tables;

/// One pixel at a time, under any factors.
template <BlendMode Mode, bool Transparent>
void pixelLoop(const Tables& tables, uint16_t* target, const uint8_t* texels, int count) {
  // A copy, so that the stores to the target cannot touch it.
  const Factors factors = tables.factors;
  for (int i = 0; i < count; ++i) {
    if (Transparent && texels[i] == 0) continue;
    Colour<uint32_t> source = factors.colour;
    if constexpr (readsSourceColours(Mode)) {
      const SDL_Color colour = tables.palette[texels[i]];
      source = {colour.r, colour.g, colour.b};
    }
    target[i] = static_cast<uint16_t>(blend::mixPixel<Mode>(factors, source, uint32_t{target[i]}));
  }
}

// The vector loops take a vector of target pixels at a time, each channel in 16-bit lanes of its
// own. The colours come from a scalar pass over each run beforehand, which stores one word per
// texel: those of the even pixels of a group first, then those of the odd ones, each half in a
// different layout. Then a few masks join a word of each into the lanes of two neighbouring
// pixels, and no vector is ever built lane by lane. The loops are built for the 16-bit format
// with five bits of red, six of green and five of blue; any other goes one pixel at a time.

constexpr PixelFormat kFiveSixFive{{{0xF800, 11, 3}, {0x07E0, 5, 2}, {0x001F, 0, 3}}};

/// The vector types of `Bytes` bytes, and of the texels of a group of target pixels. (A vector
/// size that depends on a template parameter is lost.)
template <int Bytes>
struct Vectors;

template <>
struct Vectors<16> {
  using Words = uint32_t __attribute__((vector_size(16)));
  using Halves = uint16_t __attribute__((vector_size(16)));
  using Texels = uint8_t __attribute__((vector_size(8)));
};

template <>
struct Vectors<32> {
  using Words = uint32_t __attribute__((vector_size(32)));
  using Halves = uint16_t __attribute__((vector_size(32)));
  using Texels = uint8_t __attribute__((vector_size(16)));
};

// Where the channels lie in a pixel.
constexpr int kRedShift = 11;
constexpr int kGreenShift = 5;
constexpr int kGreenBits = 6;
constexpr int kBlueBits = 5;
constexpr uint16_t kRedMask = 0xF800;
constexpr uint16_t kGreenMask = 0x07E0;
/// What is left of each channel on a scale of 0 to 255 when it is stored.
constexpr Colour<uint16_t> kKept{0xF8, 0xFC, 0xF8};

// The vector loops are written once, and built for the baseline of the processor and, where
// there is one, for AVX2. Each build has every function that handles its vectors built for the
// width it is for: a function that passes a wide vector to another must itself be built for AVX2.

#define VELMORA_LANES [[gnu::always_inline]] inline
#define VELMORA_LANES_MEMBER [[gnu::always_inline]]
namespace baseline {
#include "graphics/mix_lanes.h"
}  // namespace baseline
#undef VELMORA_LANES
#undef VELMORA_LANES_MEMBER

template <BlendMode Mode, bool Capped, bool Transparent, bool Tinted>
void baselineLoop(const Tables& tables, uint16_t* target, const uint8_t* texels, int count) {
  baseline::mixRun<Mode, Capped, Transparent, Tinted, 16>(tables, target, texels, count);
}

#ifdef VELMORA_AVX2
#define VELMORA_LANES VELMORA_AVX2 [[gnu::always_inline]] inline
#define VELMORA_LANES_MEMBER VELMORA_AVX2 [[gnu::always_inline]]
namespace wide {
#include "graphics/mix_lanes.h"
}  // namespace wide
#undef VELMORA_LANES
#undef VELMORA_LANES_MEMBER

template <BlendMode Mode, bool Capped, bool Transparent, bool Tinted>
VELMORA_AVX2 void wideLoop(const Tables& tables, uint16_t* target, const uint8_t* texels,
                           int count) {
  wide::mixRun<Mode, Capped, Transparent, Tinted, 32>(tables, target, texels, count);
}
#endif

template <BlendMode Mode, bool Capped, bool Transparent, bool Tinted>
Blender::SpanLoop vectorLoop() {
#ifdef VELMORA_AVX2
  if (vectorWidth() == VectorWidth::Avx2) return wideLoop<Mode, Capped, Transparent, Tinted>;
#endif
  return baselineLoop<Mode, Capped, Transparent, Tinted>;
}

template <BlendMode Mode, bool Capped, bool Transparent>
Blender::SpanLoop vectorLoop(const Factors& factors) {
  if (factors.tinted) return vectorLoop<Mode, Capped, Transparent, true>();
  return vectorLoop<Mode, Capped, Transparent, false>();
}

template <BlendMode Mode, bool Transparent>
Blender::SpanLoop loopOf(const Factors& factors) {
  if (!factors.fitLanes() || factors.format != kFiveSixFive) return pixelLoop<Mode, Transparent>;
  const uint32_t firstWeight = Mode == BLEND_SUB ? factors.dest : factors.source;
  if constexpr (Mode == BLEND_SUB || Mode == BLEND_REVSUB) {
    if (firstWeight == kFullWeight) return vectorLoop<Mode, true, Transparent>(factors);
  }
  return vectorLoop<Mode, false, Transparent>(factors);
}

template <BlendMode Mode>
Blender::SpanLoop loopOf(bool transparent, const Factors& factors) {
  return transparent ? loopOf<Mode, true>(factors) : loopOf<Mode, false>(factors);
}

}  // namespace

Blender::SpanLoop mixLoopOf(BlendMode mode, bool transparent, const Factors& factors) {
  switch (mode) {
    case BLEND_ADD: return loopOf<BLEND_ADD>(transparent, factors);
    case BLEND_SUB: return loopOf<BLEND_SUB>(transparent, factors);
    case BLEND_REVSUB: return loopOf<BLEND_REVSUB>(transparent, factors);
    case BLEND_ADDCOLOR: return loopOf<BLEND_ADDCOLOR>(transparent, factors);
    case BLEND_SUBCOLOR: return loopOf<BLEND_SUBCOLOR>(transparent, factors);
    default: return loopOf<BLEND_COLORSUB>(transparent, factors);
  }
}
