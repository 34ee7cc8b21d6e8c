/*
 * Turns runs of 8-bit texels into 16-bit target pixels. `prepare` has to run before any drawing:
 * it works out the factors, rebuilds the tables that no longer match, and picks the loop that
 * `blend` and `blendRows` then use. Copy and fill read finished pixels straight from those tables,
 * whatever walk supplies the texels. The other modes run a loop from `mixLoopOf`, which wants its
 * texels in a plain array, so walks other than `Forward` are first gathered into a small buffer.
 */
#include "graphics/blender.h"

#include <algorithm>
#include <bit>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "graphics/mix_loop.h"

namespace {

using blend::Colour;
using blend::Factors;
using blend::kLaneCount;
using blend::Lanes;
using Tables = Blender::Tables;

// As many texels as the widest target has pixels.
constexpr int kGatherSize = 320;

using texel_walk::load;

/// Eight texels, the first in the lowest byte, each in a lane of its own.
Lanes widen(uint64_t texels) {
#ifdef __SSE2__
  // Interleaving with zero bytes makes each texel the low byte of its lane, so 0x05 becomes
  // 0x0005.
  return reinterpret_cast<Lanes>(
      _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(texels)), _mm_setzero_si128()));
#else
  using Bytes = uint8_t __attribute__((vector_size(kLaneCount)));
  return __builtin_convertvector(std::bit_cast<Bytes>(texels), Lanes);
#endif
}

/// Eight pixels from the kept map, on those of the target.
template <typename Group>
void paintKept(const Tables& tables, uint16_t* target, const Group& group) {
  const auto& kept = tables.keptMap;
#ifdef __SSE2__
  // The aligned load relies on the 16-byte entries and the `alignas(16)` of `keptMap`.
  const auto entry = [&kept, &group](int i) {
    return _mm_load_si128(reinterpret_cast<const __m128i*>(&kept[i % 4][group[i]]));
  };
  const __m128i low =
      _mm_or_si128(_mm_or_si128(entry(0), entry(1)), _mm_or_si128(entry(2), entry(3)));
  const __m128i high =
      _mm_or_si128(_mm_or_si128(entry(4), entry(5)), _mm_or_si128(entry(6), entry(7)));
  // Each joined half holds four pixels in its low 64 bits and their masks in its high 64 bits;
  // unpacking regroups them into eight pixels and eight masks.
  const __m128i pixels = _mm_unpacklo_epi64(low, high);
  const __m128i stays = _mm_unpackhi_epi64(low, high);
  auto* at = reinterpret_cast<__m128i*>(target);
  // Where a texel is 0 its pixel is 0 and its mask full, so the OR gives back what the target
  // held.
  _mm_storeu_si128(at, _mm_or_si128(pixels, _mm_and_si128(_mm_loadu_si128(at), stays)));
#else
  for (int half = 0; half < 2; ++half) {
    uint64_t pixels = 0;
    uint64_t stays = 0;
    for (int i = 4 * half; i < 4 * half + 4; ++i) {
      pixels |= kept[i % 4][group[i]].pixels;
      stays |= kept[i % 4][group[i]].kept;
    }
    uint16_t* at = target + 4 * half;
    const uint64_t result = pixels | (load<uint64_t>(at) & stays);
    std::memcpy(at, &result, sizeof result);
  }
#endif
}

/// The two modes that do not read the target find their pixels in the palette map. Four look-ups
/// in the placed maps, joined by OR, make four pixels, so no vector is built lane by lane and no
/// texel is stored to be read back.
template <typename Walk, bool Transparent>
void lookUpLoop(const Tables& tables, uint16_t* target, const Walk& start, int count) {
  Walk walk = start;
  const auto& placed = tables.placedMap;
  const auto paint = [&tables, &placed, &target](const auto& group) {
    // Texels read one by one would cost more to pack than the kept map costs to read.
    if constexpr (Transparent && std::is_same_v<decltype(group), const texel_walk::LooseGroup&>) {
      // A blank group changes nothing, so the target is not even read.
      if (!group.blank()) paintKept(tables, target, group);
      return;
    }
    if (Transparent && group.blank()) return;
    // Loads and shifts in the measure that keeps both the load ports and the other units busy.
    const auto texel = [&group](int i) {
      if (Transparent) return i % 2 ? group[i] : group.fromEight(i);
      return group.fromFour(i);
    };
    // A pixel 0x1234 for the second texel is stored in `placed[1]` as 0x12340000, so the four
    // never overlap. Writing the word out puts its low 16 bits on the first pixel, which relies on
    // little-endian storage.
    const uint64_t low =
        placed[0][texel(0)] | placed[1][texel(1)] | placed[2][texel(2)] | placed[3][texel(3)];
    const uint64_t high =
        placed[0][texel(4)] | placed[1][texel(5)] | placed[2][texel(6)] | placed[3][texel(7)];
    if constexpr (Transparent) {
      using Halves = uint64_t __attribute__((vector_size(sizeof(Lanes))));
      // The comparison picks lane by lane: where the texel is 0 the target's own pixel is written
      // back, and the looked-up colour of entry 0 is dropped.
      const Lanes result = widen(group.bytes()) == 0 ? load<Lanes>(target)
                                                     : reinterpret_cast<Lanes>(Halves{low, high});
      std::memcpy(target, &result, sizeof result);
    } else {
      std::memcpy(target, &low, sizeof low);
      std::memcpy(target + kLaneCount / 2, &high, sizeof high);
    }
  };
  // A group takes `kGroupSize` texels but the target moves by `kLaneCount`, so the two must stay
  // equal.
  for (; count >= texel_walk::kGroupSize; count -= texel_walk::kGroupSize, target += kLaneCount) {
    walk.nextGroup(paint);
  }
  // The remainder goes singly, so that nothing past `count` is written: 19 pixels are two groups
  // and three single ones.
  for (; count > 0; --count, ++target) {
    const uint32_t texel = walk.next();
    if (!Transparent || texel != 0) *target = tables.paletteMap[texel];
  }
}

template <typename Walk, bool Transparent>
void lookUpRows(const Tables& tables, uint16_t* target, int64_t targetPitch, const Walk& start,
                int64_t texelPitch, int count, int rows) {
  Walk walk = start;
  // `lookUpLoop` advances a copy, so `walk` still stands at the start of the row when `nextRow`
  // moves it.
  for (; rows > 0; --rows, target += targetPitch, walk.nextRow(texelPitch)) {
    lookUpLoop<Walk, Transparent>(tables, target, walk, count);
  }
}

template <bool Transparent>
void lookUpSpan(const Tables& tables, uint16_t* target, const uint8_t* texels, int count) {
  lookUpLoop<texel_walk::Forward, Transparent>(tables, target, {texels}, count);
}

/// Whether the mode finds its pixels in the palette map; the other six compute them.
bool looksUp(BlendMode mode) { return mode == BLEND_COPY || mode == BLEND_FILL; }

Blender::SpanLoop chooseLoop(BlendMode mode, bool transparent, const Factors& factors) {
  if (!looksUp(mode)) return mixLoopOf(mode, transparent, factors);
  return transparent ? lookUpSpan<true> : lookUpSpan<false>;
}

Factors factorsOf(const PixelFormat& format, const sRenderState& state, const Tint& tint) {
  Factors factors{.format = format};
  factors.dest = state.destFactor;
  factors.source = state.sourceFactor;
  // Here the source factor is a colour: 0xFF8000 gives 255, 128, 0. The weight then becomes 256,
  // which the later division by 256 cancels.
  if (!readsSourceColours(state.blendMode)) {
    factors.colour = {factors.source >> 16 & 0xFF, factors.source >> 8 & 0xFF,
                      factors.source & 0xFF};
    factors.source = kFullWeight;
  }
  // The opaque forms of the modes that take a colour escape the tint.
  factors.tinted =
      tint.isActive() && (readsSourceColours(state.blendMode) || state.colourZeroTransparent);
  // `applyTint` adds channel * multiplier to this term and divides by 256. Channel 200 with
  // multiplier 128, tint colour 255 and amount 128 gives (25600 + 32640) / 256 = 227.
  factors.tintMultiplier = tint.multiplier;
  std::ranges::transform(tint.colour, factors.tintTerm.begin(),
                         [&](uint32_t channel) { return channel * tint.amount; });
  return factors;
}

// Packs first and tints second, as `mixPixel` does, so the tint works on the channels as the pixel
// format holds them.
uint16_t finishedPixel(const Factors& factors, const Colour<uint32_t>& colour) {
  return blend::applyTint(
      factors, blend::packPixel<uint32_t>(factors.format, [&](int c) { return colour[c]; }));
}

}  // namespace

void Blender::prepare(const PixelFormat& format, const sRenderState& state, const Tint& tint,
                      std::span<const SDL_Color> palette) {
  const Factors factors = factorsOf(format, state, tint);
  // The comparison must come before the new factors overwrite the old, because the finished pixels
  // depend on them as well as on the palette.
  if (factors != tables_.factors) paletteMapped_ = false;
  tables_.factors = factors;

  if (readsSourceColours(state.blendMode)) setPalette(palette);
  // This has to follow `setPalette`, which clears the flag when the colours differ.
  if (state.blendMode == BLEND_COPY && !paletteMapped_) mapPalette();
  if (state.blendMode == BLEND_FILL) mapFillColour();
  loop_ = chooseLoop(state.blendMode, state.colourZeroTransparent, factors);
  looksUp_ = looksUp(state.blendMode);
  transparent_ = state.colourZeroTransparent;
}

template <typename Walk>
void Blender::blend(uint16_t* target, const Walk& start, int count) const {
  if (looksUp_) {
    (transparent_ ? lookUpLoop<Walk, true> : lookUpLoop<Walk, false>)(tables_, target, start,
                                                                      count);
    return;
  }
  Walk walk = start;
  uint8_t texels[kGatherSize];
  // A run of 700 is gathered as 320, 320 and 60 texels; `walk` carries on from one block to the
  // next.
  for (int done = 0; done < count; done += kGatherSize) {
    const int size = std::min(kGatherSize, count - done);
    for (int i = 0; i < size; ++i) texels[i] = static_cast<uint8_t>(walk.next());
    loop_(tables_, target + done, texels, size);
  }
}

template <typename Walk>
void Blender::blendRows(uint16_t* target, int64_t targetPitch, const Walk& start,
                        int64_t texelPitch, int count, int rows) const {
  if (looksUp_) {
    (transparent_ ? lookUpRows<Walk, true> : lookUpRows<Walk, false>)(tables_, target, targetPitch,
                                                                      start, texelPitch, count,
                                                                      rows);
    return;
  }
  Walk walk = start;
  for (; rows > 0; --rows, target += targetPitch, walk.nextRow(texelPitch)) {
    // The texels of a `Forward` walk already lie side by side in memory, so the loop reads them in
    // place.
    if constexpr (std::is_same_v<Walk, texel_walk::Forward>) {
      loop_(tables_, target, walk.first, count);
    } else {
      blend(target, walk, count);
    }
  }
}

// The templates are defined here and not in the header, so a walk used elsewhere needs its own
// line in this list, or linking fails.
template void Blender::blend(uint16_t*, const texel_walk::Stepped<10>&, int) const;
template void Blender::blend(uint16_t*, const texel_walk::Stepped<16>&, int) const;
template void Blender::blend(uint16_t*, const texel_walk::Stepped<16, true>&, int) const;
template void Blender::blend(uint16_t*, const texel_walk::Slanted<16>&, int) const;
template void Blender::blendRows(uint16_t*, int64_t, const texel_walk::Forward&, int64_t, int,
                                 int) const;
template void Blender::blendRows(uint16_t*, int64_t, const texel_walk::Stepped<10>&, int64_t, int,
                                 int) const;
template void Blender::blendRows(uint16_t*, int64_t, const texel_walk::Stepped<10, true>&, int64_t,
                                 int, int) const;

// Palettes are told apart by their colours, not by whose they are: the sprites of one archive share
// a map, and a recoloured surface never draws in stale colours.
void Blender::setPalette(std::span<const SDL_Color> palette) {
  auto& own = tables_.palette;
  const auto given = palette.first(std::min(palette.size(), own.size()));
  // Only a full palette can match; a shorter one is copied and mapped again at each call. The
  // fourth byte of each colour is compared too, so a difference there costs a rebuild.
  if (given.size() == own.size() && std::memcmp(given.data(), own.data(), sizeof own) == 0) return;
  std::fill(std::ranges::copy(given, own.begin()).out, own.end(), SDL_Color{});
  // These words are derived from the palette alone, so they are refreshed here and not when the
  // factors change.
  std::ranges::transform(own, tables_.colourWords.begin(), colourWordsOf);
  paletteMapped_ = false;
}

// Reads `tables_.factors`, which `prepare` must have set already.
void Blender::mapPalette() {
  std::ranges::transform(tables_.palette, tables_.paletteMap.begin(),
                         [factors = tables_.factors](SDL_Color colour) {
                           return finishedPixel(factors, {colour.r, colour.g, colour.b});
                         });
  placeMap();
  paletteMapped_ = true;
}

// Must run after every change to `paletteMap`, since the loops read these copies for whole groups
// and `paletteMap` only for the remainder.
void Blender::placeMap() {
  for (size_t lane = 0; lane < tables_.placedMap.size(); ++lane) {
    // The pixel is widened to 64 bits before the shift: 0xF800 in lane 2 becomes 0xF80000000000,
    // which would not fit an int.
    std::ranges::transform(tables_.paletteMap, tables_.placedMap[lane].begin(),
                           [lane](uint64_t pixel) { return pixel << (16 * lane); });
    auto& kept = tables_.keptMap[lane];
    std::ranges::transform(tables_.placedMap[lane], kept.begin(), [](uint64_t pixels) {
      return Tables::KeptPixel{pixels, 0};
    });
    // Only the kept map blanks colour 0; `placedMap` retains its pixel for the opaque loops.
    kept[0] = {0, uint64_t{0xFFFF} << (16 * lane)};
  }
}

void Blender::mapFillColour() {
  tables_.paletteMap.fill(finishedPixel(tables_.factors, tables_.factors.colour));
  placeMap();
  // The map no longer holds the palette. `Factors` does not record the mode, so a copy after a
  // black fill could compare equal and would otherwise draw in the fill colour.
  paletteMapped_ = false;
}
