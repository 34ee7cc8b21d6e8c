// Every function in this file and in the blend arithmetic that takes or gives a wide vector is
// inlined into a loop built for AVX2, so no call ever passes one by the baseline's rules.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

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

template <typename T>
[[gnu::always_inline]] inline T load(const void* from) {
  T value;
  std::memcpy(&value, from, sizeof value);
  return value;
}

template <typename T>
[[gnu::always_inline]] inline void store(void* to, T value) {
  std::memcpy(to, &value, sizeof value);
}

/// One pixel at a time, under any factors.
template <BlendMode Mode, bool Transparent>
void pixelLoop(const Tables& tables, uint16_t* target, const uint8_t* texels, int count) {
  const Factors factors =
      tables.factors;  // A copy, so that the stores to the target cannot touch it.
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

// The vector loops hold one pixel in each 32-bit word of a vector. For the arithmetic the same
// vector is read as 16-bit lanes, two to a word: a pixel's red and green in one vector, its blue
// and a zero in another. A vector of target pixels splits into its even and its odd pixels, and the
// results join again, by shifts alone; a scalar pass stores the colours of each run in that order
// beforehand. So no vector is ever built lane by lane. They are built for the 16-bit format with
// five bits of red, six of green and five of blue; any other goes one pixel at a time.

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

template <typename To, typename From>
[[gnu::always_inline]] inline To as(From value) {
  return std::bit_cast<To>(value);
}

// What the vector extensions cannot say, for each width.

/// Sums that stick at the top of the lane instead of wrapping.
[[gnu::always_inline]] inline Halves16 saturatedSum(Halves16 a, Halves16 b) {
  return as<Halves16>(_mm_adds_epu16(as<__m128i>(a), as<__m128i>(b)));
}
VELMORA_AVX2 inline Halves32 saturatedSum(Halves32 a, Halves32 b) {
  return as<Halves32>(_mm256_adds_epu16(as<__m256i>(a), as<__m256i>(b)));
}

/// Differences that stop at zero instead of wrapping.
[[gnu::always_inline]] inline Halves16 saturatedDifference(Halves16 a, Halves16 b) {
  return as<Halves16>(_mm_subs_epu16(as<__m128i>(a), as<__m128i>(b)));
}
VELMORA_AVX2 inline Halves32 saturatedDifference(Halves32 a, Halves32 b) {
  return as<Halves32>(_mm256_subs_epu16(as<__m256i>(a), as<__m256i>(b)));
}

/// Each word's two lanes times the two lanes of `factors`, added together.
[[gnu::always_inline]] inline Halves16 pairSums(Halves16 lanes, Halves16 factors) {
  return as<Halves16>(_mm_madd_epi16(as<__m128i>(lanes), as<__m128i>(factors)));
}
VELMORA_AVX2 inline Halves32 pairSums(Halves32 lanes, Halves32 factors) {
  return as<Halves32>(_mm256_madd_epi16(as<__m256i>(lanes), as<__m256i>(factors)));
}

/// The lanes whose texel is colour 0 set, the others clear.
[[gnu::always_inline]] inline Halves16 colourZeroOf(const uint8_t* texels, Halves16 /*type*/) {
  const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels));
  return as<Halves16>(_mm_unpacklo_epi8(bytes, _mm_setzero_si128())) == 0;
}
VELMORA_AVX2 inline Halves32 colourZeroOf(const uint8_t* texels, Halves32 /*type*/) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels));
  return as<Halves32>(_mm256_cvtepu8_epi16(bytes)) == 0;
}

template <int Bytes>
struct Width : Vectors<Bytes> {
  static constexpr int kWords = Bytes / sizeof(uint32_t);
  /// The pixels done together: the target pixels of one vector.
  static constexpr int kGroup = 2 * kWords;
  /// Where the colour of pixel `i` of a group is stored: the even pixels' first, then the odd
  /// ones'.
  static constexpr int slotOf(int i) { return i % 2 * kWords + i / 2; }
};

/// Words that hold `low` in their low half and `high` in their high half.
template <typename Words>
[[gnu::always_inline]] inline Words pairOf(uint32_t low, uint32_t high) {
  return Words{} + (low | high << 16);
}

/// One channel from its weighted source and weighted target, as `blend::combine` does it. A
/// difference divided by 255 can come to 256 only when the weight of its first term is 256: then
/// `Capped` holds.
template <BlendMode Mode, bool Capped, typename Halves>
[[gnu::always_inline]] inline Halves combine(Halves source, Halves target) {
  const auto byFullWeight = [](Halves sum) { return sum / kFullWeight; };
  const auto byChannelMax = [](Halves difference) {
    const Halves quotient = difference / kChannelMax;
    if constexpr (!Capped) return quotient;
    return quotient - quotient / kFullWeight;
  };
  if constexpr (Mode == BLEND_SUB) return byChannelMax(saturatedDifference(target, source));
  if constexpr (Mode == BLEND_REVSUB) return byChannelMax(saturatedDifference(source, target));
  if constexpr (Mode == BLEND_SUBCOLOR) return byFullWeight(saturatedDifference(target, source));
  if constexpr (Mode == BLEND_COLORSUB) return byFullWeight(saturatedDifference(source, target));
  return byFullWeight(saturatedSum(source, target));
}

template <BlendMode Mode, bool Capped, bool Tinted, int Bytes>
struct Mix {
  using Words = typename Width<Bytes>::Words;
  using Halves = typename Width<Bytes>::Halves;
  static constexpr bool kReadsColours = readsSourceColours(Mode);

  // Red and green as the format keeps them; and what moves them into place.
  static constexpr uint32_t kRedGreenKept = 0xF8 | 0xFC << 16;
  static constexpr uint32_t kBlueKept = 0xF8;
  static constexpr uint32_t kRedGreenPlaces = 1 << 8 | 1 << 3 << 16;

  [[gnu::always_inline]] explicit Mix(const Factors& factors)
      : dest(static_cast<uint16_t>(factors.dest)),
        source(static_cast<uint16_t>(factors.source)),
        colourRedGreen(as<Halves>(
            pairOf<Words>(factors.colour[0] * factors.source, factors.colour[1] * factors.source))),
        colourBlue(as<Halves>(pairOf<Words>(factors.colour[2] * factors.source, 0))),
        tintMultiplier(static_cast<uint16_t>(factors.tintMultiplier)),
        tintRedGreen(as<Halves>(pairOf<Words>(factors.tintTerm[0], factors.tintTerm[1]))),
        tintBlue(as<Halves>(pairOf<Words>(factors.tintTerm[2], 0))) {}

  /// The finished pixels for the target pixels in the low halves of `beneath` and, in the modes
  /// that read them, the colour words `colours`.
  [[gnu::always_inline]] Words operator()(Words beneath, Words colours) const {
    Halves sourceRedGreen = colourRedGreen;
    Halves sourceBlue = colourBlue;
    if constexpr (readsSourceColours(Mode)) {
      sourceRedGreen = as<Halves>(colours & 0x00FF00FF) * source;
      sourceBlue = as<Halves>(colours >> 24) * source;
    }
    // The channels of the target on a scale of 0 to 255; what lies in the high halves is masked
    // off.
    const auto redGreen = as<Halves>((beneath >> 8 & 0xF8) | (beneath << 13 & 0xFC << 16));
    const auto blue = as<Halves>(beneath << 3 & kBlueKept);

    Halves mixedRedGreen = combine<Mode, Capped>(sourceRedGreen, redGreen * dest);
    Halves mixedBlue = combine<Mode, Capped>(sourceBlue, blue * dest);
    if constexpr (Tinted) {
      // The tint sees the channels as the format keeps them.
      mixedRedGreen =
          saturatedSum((mixedRedGreen & as<Halves>(Words{} + kRedGreenKept)) * tintMultiplier,
                       tintRedGreen) /
          kFullWeight;
      mixedBlue = saturatedSum((mixedBlue & kBlueKept) * tintMultiplier, tintBlue) / kFullWeight;
    }
    const Halves kept = mixedRedGreen & as<Halves>(Words{} + kRedGreenKept);
    return as<Words>(pairSums(kept, as<Halves>(Words{} + kRedGreenPlaces))) |
           as<Words>(mixedBlue) >> 3;
  }

  uint16_t dest;
  uint16_t source;
  /// The weighted colour of the modes that take one.
  Halves colourRedGreen;
  Halves colourBlue;
  uint16_t tintMultiplier;
  Halves tintRedGreen;
  Halves tintBlue;
};

/// Enough that the colours of a chunk are stored well before they are loaded again.
constexpr int kChunk = 128;

template <int Bytes>
[[gnu::always_inline]] inline void lookUpColours(const uint32_t* words, const uint8_t* texels,
                                                 int count, uint32_t* colours) {
  using W = Width<Bytes>;
  for (int i = 0; i + W::kGroup <= count; i += W::kGroup) {
    for (int j = 0; j < W::kGroup; ++j) colours[i + W::slotOf(j)] = words[texels[i + j]];
  }
}

template <int Bytes, bool Transparent, typename Pixels>
[[gnu::always_inline]] inline void mixGroup(const Pixels& mix, uint16_t* target,
                                            const uint8_t* texels, const uint32_t* colours) {
  using W = Width<Bytes>;
  using Words = typename W::Words;
  using Halves = typename W::Halves;
  if constexpr (Transparent) {
    uint64_t any = 0;
    for (int i = 0; i < W::kGroup; i += sizeof any) any |= load<uint64_t>(texels + i);
    if (any == 0) return;
  }
  const auto beneath = load<Halves>(target);
  const auto words = as<Words>(beneath);
  Words evenColours{};
  Words oddColours{};
  if constexpr (Pixels::kReadsColours) {
    evenColours = load<Words>(colours);
    oddColours = load<Words>(colours + W::kWords);
  }
  auto result = as<Halves>(mix(words, evenColours) | mix(words >> 16, oddColours) << 16);
  if constexpr (Transparent) {
    const Halves clear = colourZeroOf(texels, Halves{});
    result = (result & ~clear) | (beneath & clear);
  }
  store(target, result);
}

template <BlendMode Mode, bool Capped, bool Transparent, bool Tinted, int Bytes>
[[gnu::always_inline]] inline void mixRun(const Tables& tables, uint16_t* target,
                                          const uint8_t* texels, int count) {
  using W = Width<Bytes>;
  constexpr bool kReadsColours = readsSourceColours(Mode);
  const Mix<Mode, Capped, Tinted, Bytes> mix(tables.factors);
  alignas(Bytes) uint32_t colours[kChunk];

  for (; count > 0; count -= kChunk, target += kChunk, texels += kChunk) {
    const int size = std::min(count, kChunk);
    const int whole = size - size % W::kGroup;
    if constexpr (kReadsColours) {
      lookUpColours<Bytes>(tables.colourWords.data(), texels, whole, colours);
    }
    for (int i = 0; i < whole; i += W::kGroup) {
      mixGroup<Bytes, Transparent>(mix, target + i, texels + i, colours + i);
    }
    if (whole == size) continue;

    // The last few pixels go through a group of their own, padded out.
    const int rest = size - whole;
    uint16_t pixels[W::kGroup] = {};
    uint8_t restTexels[W::kGroup] = {};
    uint32_t restColours[W::kGroup] = {};
    std::memcpy(pixels, target + whole, rest * sizeof *pixels);
    std::memcpy(restTexels, texels + whole, rest);
    if constexpr (kReadsColours) {
      for (int j = 0; j < rest; ++j) restColours[W::slotOf(j)] = tables.colourWords[restTexels[j]];
    }
    mixGroup<Bytes, Transparent>(mix, pixels, restTexels, restColours);
    std::memcpy(target + whole, pixels, rest * sizeof *pixels);
  }
}

template <BlendMode Mode, bool Capped, bool Transparent, bool Tinted>
[[gnu::flatten]] void baselineLoop(const Tables& tables, uint16_t* target, const uint8_t* texels,
                                   int count) {
  mixRun<Mode, Capped, Transparent, Tinted, 16>(tables, target, texels, count);
}

template <BlendMode Mode, bool Capped, bool Transparent, bool Tinted>
VELMORA_AVX2 [[gnu::flatten]] void wideLoop(const Tables& tables, uint16_t* target,
                                            const uint8_t* texels, int count) {
  mixRun<Mode, Capped, Transparent, Tinted, 32>(tables, target, texels, count);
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
