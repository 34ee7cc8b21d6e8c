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

template <typename To, typename From>
[[gnu::always_inline]] inline To as(From value) {
  return std::bit_cast<To>(value);
}

// What the vector extensions cannot say, for each width. The wide forms are built for AVX2 and
// reach the wide loops through `flatten`.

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

/// The high 16 bits of each lane's product.
[[gnu::always_inline]] inline Halves16 highProducts(Halves16 a, Halves16 b) {
  return as<Halves16>(_mm_mulhi_epu16(as<__m128i>(a), as<__m128i>(b)));
}
VELMORA_AVX2 inline Halves32 highProducts(Halves32 a, Halves32 b) {
  return as<Halves32>(_mm256_mulhi_epu16(as<__m256i>(a), as<__m256i>(b)));
}

/// `value` in every lane.
[[gnu::always_inline]] inline Halves16 spread(uint16_t value, Halves16 /*type*/) {
  return as<Halves16>(_mm_set1_epi16(static_cast<int16_t>(value)));
}
VELMORA_AVX2 inline Halves32 spread(uint16_t value, Halves32 /*type*/) {
  return as<Halves32>(_mm256_set1_epi16(static_cast<int16_t>(value)));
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

/// The low halves of the words of `low` with the high halves of the words of `high`.
[[gnu::always_inline]] inline Halves16 joinedHalves(Halves16 low, Halves16 high) {
  const auto lowHalves = as<Halves16>(Vectors<16>::Words{} + 0xFFFF);
  return (low & lowHalves) | (high & ~lowHalves);
}
VELMORA_AVX2 inline Halves32 joinedHalves(Halves32 low, Halves32 high) {
  return as<Halves32>(_mm256_blend_epi16(as<__m256i>(low), as<__m256i>(high), 0xAA));
}

/// `chosen` where `choice` is set, else `otherwise`.
[[gnu::always_inline]] inline Halves16 selected(Halves16 choice, Halves16 chosen,
                                                Halves16 otherwise) {
  return (chosen & choice) | (otherwise & ~choice);
}
VELMORA_AVX2 inline Halves32 selected(Halves32 choice, Halves32 chosen, Halves32 otherwise) {
  return as<Halves32>(
      _mm256_blendv_epi8(as<__m256i>(otherwise), as<__m256i>(chosen), as<__m256i>(choice)));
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

/// Red, green and blue, each in lanes of its own.
template <typename Halves>
using Channels = Colour<Halves>;

// Where the channels lie in a pixel.
constexpr int kRedShift = 11;
constexpr int kGreenShift = 5;
constexpr int kGreenBits = 6;
constexpr int kBlueBits = 5;
constexpr uint16_t kRedMask = 0xF800;
constexpr uint16_t kGreenMask = 0x07E0;
/// What is left of each channel on a scale of 0 to 255 when it is stored.
constexpr Colour<uint16_t> kKept{0xF8, 0xFC, 0xF8};

/// `value` shifted left by `bits`, or right when they are negative.
template <int Bits, typename Halves>
[[gnu::always_inline]] inline Halves shifted(Halves value) {
  if constexpr (Bits >= 0) return value << Bits;
  return value >> -Bits;
}

/// The target pixels for channels that are `Scale` times their value, give or take less than
/// `Scale`; so 1 for the values themselves. Each value is at most 255, so blue, which ends up at
/// the bottom, needs no mask.
template <int Scale, typename Halves>
[[gnu::always_inline]] inline Halves pack(const Channels<Halves>& scaled) {
  constexpr int kScaleBits = std::countr_zero(unsigned{Scale});
  constexpr int kByteBits = 8;
  return (shifted<kRedShift + kBlueBits - kByteBits - kScaleBits>(scaled[0]) & kRedMask) |
         (shifted<kGreenShift + kGreenBits - kByteBits - kScaleBits>(scaled[1]) & kGreenMask) |
         shifted<kBlueBits - kByteBits - kScaleBits>(scaled[2]);
}

template <BlendMode Mode, bool Capped, bool Tinted, int Bytes>
struct Mix {
  using Words = typename Width<Bytes>::Words;
  using Halves = typename Width<Bytes>::Halves;
  static constexpr bool kReadsColours = readsSourceColours(Mode);
  /// What a combined channel is of its value: a sum or difference weighed in 256ths comes out
  /// 256 times too large; a difference that is divided by 255 is taken as a product whose high
  /// half is 128 times too large.
  static constexpr bool kByChannelMax = Mode == BLEND_SUB || Mode == BLEND_REVSUB;
  static constexpr int kScale = kByChannelMax ? 128 : kFullWeight;
  static constexpr uint16_t kOver255 = 0x8081;  // 2^23 / 255, rounded up

  [[gnu::always_inline]] explicit Mix(const Factors& factors)
      : source(spread(factors.source)),
        // The target's channels are weighed while they still lack their low bits.
        dest{spread(factors.dest << (kByteBits - kBlueBits)),
             spread(factors.dest << (kByteBits - kGreenBits)),
             spread(factors.dest << (kByteBits - kBlueBits))},
        colour{spread(factors.colour[0] * factors.source),
               spread(factors.colour[1] * factors.source),
               spread(factors.colour[2] * factors.source)},
        tintMultiplier(spread(factors.tintMultiplier)),
        tintTerm{spread(factors.tintTerm[0]), spread(factors.tintTerm[1]),
                 spread(factors.tintTerm[2])} {}

  [[gnu::always_inline]] static Halves spread(uint32_t value) {
    return ::spread(static_cast<uint16_t>(value), Halves{});
  }

  /// The finished pixels for the target pixels `beneath` and, in the modes that read them, the
  /// colour words of their texels: `even` for the even pixels, `odd` for the odd ones.
  [[gnu::always_inline]] Halves operator()(Halves beneath, Words even, Words odd) const {
    Channels<Halves> weighted = colour;
    if constexpr (kReadsColours) {
      // Each word of `even` holds red and green in its low half and blue in its high half; each
      // of `odd` the other way round.
      const auto redGreen = joinedHalves(as<Halves>(even), as<Halves>(odd));
      const auto blue = as<Halves>(even >> 16 | odd << 16);
      weighted = {(redGreen & 0xFF) * source, (redGreen >> 8) * source, blue * source};
    }
    const Channels<Halves> targets{beneath >> kRedShift,
                                   beneath >> kGreenShift & ((1 << kGreenBits) - 1),
                                   beneath & ((1 << kBlueBits) - 1)};
    Channels<Halves> scaled;
    for (int c = 0; c < 3; ++c) scaled[c] = combine(weighted[c], targets[c] * dest[c]);
    if constexpr (!Capped && !Tinted) return pack<kScale>(scaled);

    Channels<Halves> values;
    for (int c = 0; c < 3; ++c) {
      values[c] = scaled[c] / kScale;
      if constexpr (Capped) values[c] -= values[c] / kFullWeight;  // Only 256 itself is too large.
    }
    if constexpr (!Tinted) return pack<1>(values);
    // The tint sees the channels as they are stored.
    for (int c = 0; c < 3; ++c) {
      scaled[c] = saturatedSum((values[c] & kKept[c]) * tintMultiplier, tintTerm[c]);
    }
    return pack<kFullWeight>(scaled);
  }

  /// One channel from its weighted source and weighted target, as `blend::combine` does it, times
  /// `kScale`.
  [[gnu::always_inline]] static Halves combine(Halves source, Halves target) {
    if constexpr (Mode == BLEND_SUB) return byChannelMax(saturatedDifference(target, source));
    if constexpr (Mode == BLEND_REVSUB) return byChannelMax(saturatedDifference(source, target));
    if constexpr (Mode == BLEND_SUBCOLOR) return saturatedDifference(target, source);
    if constexpr (Mode == BLEND_COLORSUB) return saturatedDifference(source, target);
    return saturatedSum(source, target);
  }

  [[gnu::always_inline]] static Halves byChannelMax(Halves difference) {
    return highProducts(difference, Halves{} + kOver255);
  }

  static constexpr int kByteBits = 8;

  Halves source;
  Channels<Halves> dest;
  /// The weighted colour of the modes that take one.
  Channels<Halves> colour;
  Halves tintMultiplier;
  Channels<Halves> tintTerm;
};

/// Enough that the colours of a chunk are stored well before they are loaded again.
constexpr int kChunk = 128;

/// Whether a group is all colour 0, which the transparent forms leave as it is.
template <int Bytes>
[[gnu::always_inline]] inline bool blank(const uint8_t* texels) {
  uint64_t any = 0;
  for (int i = 0; i < Width<Bytes>::kGroup; i += sizeof any) any |= load<uint64_t>(texels + i);
  return any == 0;
}

template <int Bytes, bool Transparent>
[[gnu::always_inline]] inline void lookUpColours(const Blender::ColourWords& words,
                                                 const uint8_t* texels, int count,
                                                 uint32_t* colours) {
  using W = Width<Bytes>;
  for (int i = 0; i + W::kGroup <= count; i += W::kGroup) {
    if (Transparent && blank<Bytes>(texels + i)) continue;
    for (int j = 0; j < W::kGroup; ++j) colours[i + W::slotOf(j)] = words[texels[i + j]][j % 2];
  }
}

template <int Bytes, bool Transparent, typename Pixels>
[[gnu::always_inline]] inline void mixGroup(const Pixels& mix, uint16_t* target,
                                            const uint8_t* texels, const uint32_t* colours) {
  using W = Width<Bytes>;
  using Words = typename W::Words;
  using Halves = typename W::Halves;
  if (Transparent && blank<Bytes>(texels)) return;
  const auto beneath = load<Halves>(target);
  Words even{};
  Words odd{};
  if constexpr (Pixels::kReadsColours) {
    even = load<Words>(colours);
    odd = load<Words>(colours + W::kWords);
  }
  Halves result = mix(beneath, even, odd);
  if constexpr (Transparent) {
    result = selected(colourZeroOf(texels, Halves{}), beneath, result);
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
    if constexpr (kReadsColours)
      lookUpColours<Bytes, Transparent>(tables.colourWords, texels, whole, colours);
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
      for (int j = 0; j < rest; ++j) {
        restColours[W::slotOf(j)] = tables.colourWords[restTexels[j]][j % 2];
      }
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
