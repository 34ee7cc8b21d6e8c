// Every function here that takes or gives a wide vector ends up inside a loop built for AVX2, so no
// call ever passes one by the baseline's rules.
#pragma GCC diagnostic ignored "-Wpsabi"

#include "graphics/mix_loop.h"

#include <immintrin.h>

#include <algorithm>
#include <bit>
#include <cstring>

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

/// The vector types of `Bytes` bytes. (A vector size that depends on a template parameter is lost.)
template <int Bytes>
struct Vectors;

template <>
struct Vectors<16> {
  using Words = uint32_t __attribute__((vector_size(16)));
  using Halves = uint16_t __attribute__((vector_size(16)));
};

template <>
struct Vectors<32> {
  using Words = uint32_t __attribute__((vector_size(32)));
  using Halves = uint16_t __attribute__((vector_size(32)));
};

using Halves16 = Vectors<16>::Halves;
using Halves32 = Vectors<32>::Halves;

// What the vector extensions cannot say, for each width.

/// Sums that stick at the top of the lane instead of wrapping.
[[gnu::always_inline]] inline Halves16 saturatedSum(Halves16 a, Halves16 b) {
  return __builtin_bit_cast(
      Halves16, _mm_adds_epu16(__builtin_bit_cast(__m128i, a), __builtin_bit_cast(__m128i, b)));
}
VELMORA_AVX2 [[gnu::always_inline]] inline Halves32 saturatedSum(Halves32 a, Halves32 b) {
  return __builtin_bit_cast(
      Halves32, _mm256_adds_epu16(__builtin_bit_cast(__m256i, a), __builtin_bit_cast(__m256i, b)));
}

/// Differences that stop at zero instead of wrapping.
[[gnu::always_inline]] inline Halves16 saturatedDifference(Halves16 a, Halves16 b) {
  return __builtin_bit_cast(
      Halves16, _mm_subs_epu16(__builtin_bit_cast(__m128i, a), __builtin_bit_cast(__m128i, b)));
}
VELMORA_AVX2 [[gnu::always_inline]] inline Halves32 saturatedDifference(Halves32 a, Halves32 b) {
  return __builtin_bit_cast(
      Halves32, _mm256_subs_epu16(__builtin_bit_cast(__m256i, a), __builtin_bit_cast(__m256i, b)));
}

/// The high 16 bits of each lane's product.
[[gnu::always_inline]] inline Halves16 highProducts(Halves16 a, Halves16 b) {
  return __builtin_bit_cast(
      Halves16, _mm_mulhi_epu16(__builtin_bit_cast(__m128i, a), __builtin_bit_cast(__m128i, b)));
}
VELMORA_AVX2 [[gnu::always_inline]] inline Halves32 highProducts(Halves32 a, Halves32 b) {
  return __builtin_bit_cast(
      Halves32, _mm256_mulhi_epu16(__builtin_bit_cast(__m256i, a), __builtin_bit_cast(__m256i, b)));
}

/// `value` in every lane.
[[gnu::always_inline]] inline Halves16 spread(uint16_t value, Halves16 /*type*/) {
  return __builtin_bit_cast(Halves16, _mm_set1_epi16(static_cast<int16_t>(value)));
}
VELMORA_AVX2 [[gnu::always_inline]] inline Halves32 spread(uint16_t value, Halves32 /*type*/) {
  return __builtin_bit_cast(Halves32, _mm256_set1_epi16(static_cast<int16_t>(value)));
}

/// The lanes whose texel is colour 0 set, the others clear.
[[gnu::always_inline]] inline Halves16 colourZeroOf(const uint8_t* texels, Halves16 /*type*/) {
  const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels));
  return __builtin_bit_cast(Halves16, _mm_unpacklo_epi8(bytes, _mm_setzero_si128())) == 0;
}
VELMORA_AVX2 [[gnu::always_inline]] inline Halves32 colourZeroOf(const uint8_t* texels,
                                                                 Halves32 /*type*/) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels));
  return __builtin_bit_cast(Halves32, _mm256_cvtepu8_epi16(bytes)) == 0;
}

/// The low halves of the words of `low` with the high halves of the words of `high`.
[[gnu::always_inline]] inline Halves16 joinedHalves(Halves16 low, Halves16 high) {
  const auto lowHalves = __builtin_bit_cast(Halves16, Vectors<16>::Words{} + 0xFFFF);
  return (low & lowHalves) | (high & ~lowHalves);
}
VELMORA_AVX2 [[gnu::always_inline]] inline Halves32 joinedHalves(Halves32 low, Halves32 high) {
  return __builtin_bit_cast(Halves32, _mm256_blend_epi16(__builtin_bit_cast(__m256i, low),
                                                         __builtin_bit_cast(__m256i, high), 0xAA));
}

/// `chosen` where `choice` is set, else `otherwise`.
[[gnu::always_inline]] inline Halves16 selected(Halves16 choice, Halves16 chosen,
                                                Halves16 otherwise) {
  return (chosen & choice) | (otherwise & ~choice);
}
VELMORA_AVX2 [[gnu::always_inline]] inline Halves32 selected(Halves32 choice, Halves32 chosen,
                                                             Halves32 otherwise) {
  return __builtin_bit_cast(Halves32, _mm256_blendv_epi8(__builtin_bit_cast(__m256i, otherwise),
                                                         __builtin_bit_cast(__m256i, chosen),
                                                         __builtin_bit_cast(__m256i, choice)));
}

// Where the channels lie in a pixel.
constexpr int kRedShift = 11;
constexpr int kGreenShift = 5;
constexpr int kGreenBits = 6;
constexpr int kBlueBits = 5;
constexpr uint16_t kRedMask = 0xF800;
constexpr uint16_t kGreenMask = 0x07E0;
/// What is left of each channel on a scale of 0 to 255 when it is stored.
constexpr Colour<uint16_t> kKept{0xF8, 0xFC, 0xF8};

// The vector loops are written once and built twice, each time with every function that handles
// their vectors built for the width it is for: a function that passes a wide vector to another
// must itself be built for AVX2.

#define VELMORA_LANES [[gnu::always_inline]] inline
#define VELMORA_LANES_MEMBER [[gnu::always_inline]]
namespace baseline {
#include "graphics/mix_lanes.h"
}  // namespace baseline
#undef VELMORA_LANES
#undef VELMORA_LANES_MEMBER

#define VELMORA_LANES VELMORA_AVX2 [[gnu::always_inline]] inline
#define VELMORA_LANES_MEMBER VELMORA_AVX2 [[gnu::always_inline]]
namespace wide {
#include "graphics/mix_lanes.h"
}  // namespace wide
#undef VELMORA_LANES
#undef VELMORA_LANES_MEMBER

template <BlendMode Mode, bool Capped, bool Transparent, bool Tinted>
void baselineLoop(const Tables& tables, uint16_t* target, const uint8_t* texels, int count) {
  baseline::mixRun<Mode, Capped, Transparent, Tinted, 16>(tables, target, texels, count);
}

template <BlendMode Mode, bool Capped, bool Transparent, bool Tinted>
VELMORA_AVX2 void wideLoop(const Tables& tables, uint16_t* target, const uint8_t* texels,
                           int count) {
  wide::mixRun<Mode, Capped, Transparent, Tinted, 32>(tables, target, texels, count);
}

template <BlendMode Mode, bool Capped, bool Transparent, bool Tinted>
Blender::SpanLoop vectorLoop() {
  if (vectorWidth() == VectorWidth::Avx2) return wideLoop<Mode, Capped, Transparent, Tinted>;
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
