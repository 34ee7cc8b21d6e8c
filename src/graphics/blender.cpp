#include "graphics/blender.h"

#include <algorithm>
#include <cstring>

#include "graphics/mix_loop.h"

namespace {

using blend::Colour;
using blend::Factors;
using blend::kLaneCount;
using blend::Lanes;
using Tables = Blender::Tables;

template <typename T>
T load(const void* from) {
  T value;
  std::memcpy(&value, from, sizeof value);
  return value;
}

/// The lanes whose value is `valueOf` their texel.
template <typename TexelValue>
Lanes gather(const uint8_t* texels, TexelValue valueOf) {
  return Lanes{valueOf(texels[0]), valueOf(texels[1]), valueOf(texels[2]), valueOf(texels[3]),
               valueOf(texels[4]), valueOf(texels[5]), valueOf(texels[6]), valueOf(texels[7])};
}

Lanes widen(const uint8_t* texels) {
  using Bytes = uint8_t __attribute__((vector_size(kLaneCount)));
  return __builtin_convertvector(load<Bytes>(texels), Lanes);
}

/// The two modes that do not read the target find their pixels in the palette map.
struct LookUp {
  explicit LookUp(const Tables& tables) : map(tables.paletteMap.data()) {}

  uint32_t operator()(const uint8_t* texel, uint32_t /*target*/) const { return map[*texel]; }
  Lanes operator()(const uint8_t* texels, Lanes /*target*/) const {
    return gather(texels, [this](uint8_t texel) { return map[texel]; });
  }

  const uint16_t* map;
};

template <typename Pixel, bool Transparent>
void pixelLoop(const Tables& tables, uint16_t* target, const uint8_t* texels, int count) {
  const Pixel pixel(tables);
  for (int i = 0; i < count; ++i) {
    if (!Transparent || texels[i] != 0) target[i] = pixel(texels + i, uint32_t{target[i]});
  }
}

template <typename Pixel, bool Transparent>
[[gnu::flatten]] void laneLoop(const Tables& tables, uint16_t* target, const uint8_t* texels,
                               int count) {
  const Pixel pixel(tables);
  for (; count >= kLaneCount; count -= kLaneCount, target += kLaneCount, texels += kLaneCount) {
    if (Transparent && load<uint64_t>(texels) == 0) continue;
    const auto beneath = load<Lanes>(target);
    Lanes result = pixel(texels, beneath);
    if constexpr (Transparent) result = widen(texels) == 0 ? beneath : result;
    std::memcpy(target, &result, sizeof result);
  }
  if (count > 0) pixelLoop<Pixel, Transparent>(tables, target, texels, count);
}

template <typename Pixel>
Blender::SpanLoop loopOf(bool transparent, bool inLanes) {
  if (inLanes) return transparent ? laneLoop<Pixel, true> : laneLoop<Pixel, false>;
  return transparent ? pixelLoop<Pixel, true> : pixelLoop<Pixel, false>;
}

Blender::SpanLoop chooseLoop(BlendMode mode, bool transparent, const Factors& factors) {
  // The other six compute their pixels.
  if (mode != BLEND_COPY && mode != BLEND_FILL) return mixLoopOf(mode, transparent, factors);
  return loopOf<LookUp>(transparent, true);
}

Factors factorsOf(const PixelFormat& format, const sRenderState& state, const Tint& tint) {
  Factors factors{.format = format};
  factors.dest = state.destFactor;
  factors.source = state.sourceFactor;
  if (!readsSourceColours(state.blendMode)) {
    factors.colour = {factors.source >> 16 & 0xFF, factors.source >> 8 & 0xFF,
                      factors.source & 0xFF};
    factors.source = kFullWeight;
  }
  // The opaque forms of the modes that take a colour escape the tint.
  factors.tinted =
      tint.isActive() && (readsSourceColours(state.blendMode) || state.colourZeroTransparent);
  factors.tintMultiplier = tint.multiplier;
  std::ranges::transform(tint.colour, factors.tintTerm.begin(),
                         [&](uint32_t channel) { return channel * tint.amount; });
  return factors;
}

uint16_t finishedPixel(const Factors& factors, const Colour<uint32_t>& colour) {
  return blend::applyTint(
      factors, blend::packPixel<uint32_t>(factors.format, [&](int c) { return colour[c]; }));
}

}  // namespace

void Blender::prepare(const PixelFormat& format, const sRenderState& state, const Tint& tint,
                      std::span<const SDL_Color> palette) {
  const Factors factors = factorsOf(format, state, tint);
  if (factors != tables_.factors) paletteMapped_ = false;
  tables_.factors = factors;

  if (readsSourceColours(state.blendMode)) setPalette(palette);
  if (state.blendMode == BLEND_COPY && !paletteMapped_) mapPalette();
  if (state.blendMode == BLEND_FILL) mapFillColour();
  loop_ = chooseLoop(state.blendMode, state.colourZeroTransparent, factors);
}

// Palettes are told apart by their colours, not by whose they are: the sprites of one archive share
// a map, and a recoloured surface never draws in stale colours.
void Blender::setPalette(std::span<const SDL_Color> palette) {
  auto& own = tables_.palette;
  const auto given = palette.first(std::min(palette.size(), own.size()));
  if (given.size() == own.size() && std::memcmp(given.data(), own.data(), sizeof own) == 0) return;
  std::fill(std::ranges::copy(given, own.begin()).out, own.end(), SDL_Color{});
  std::ranges::transform(own, tables_.colourWords.begin(), colourWordsOf);
  paletteMapped_ = false;
}

void Blender::mapPalette() {
  std::ranges::transform(tables_.palette, tables_.paletteMap.begin(),
                         [factors = tables_.factors](SDL_Color colour) {
                           return finishedPixel(factors, {colour.r, colour.g, colour.b});
                         });
  paletteMapped_ = true;
}

void Blender::mapFillColour() {
  tables_.paletteMap.fill(finishedPixel(tables_.factors, tables_.factors.colour));
  paletteMapped_ = false;
}
