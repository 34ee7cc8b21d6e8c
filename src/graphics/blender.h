#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <span>

#include "graphics/blend_math.h"
#include "graphics/palette.h"
#include "graphics/render_state.h"
#include "graphics/texel_walk.h"

/// Combines runs of texels with runs of target pixels. Whatever is the same for every pixel of a
/// draw is worked out beforehand, the choice of the loop included.
class Blender {
 public:
  using ColourWords = std::array<std::array<uint32_t, 2>, kPaletteSize>;
  /// What the loops read.
  struct Tables {
    blend::Factors factors;
    Palette palette{};
    /// The palette's colours as the loops of the modes that read the target take them.
    ColourWords colourWords{};
    /// The finished pixel for each texel, in the two modes that do not read the target.
    std::array<uint16_t, kPaletteSize> paletteMap{};
    /// `paletteMap` again, each pixel moved to the place of the i-th of four in a 64-bit word, so
    /// that four look-ups build four pixels without any shifting.
    std::array<std::array<uint64_t, kPaletteSize>, 4> placedMap{};
    /// For the copies that leave colour 0 out: each texel's placed pixel, and beside it the place's
    /// mask if the texel is colour 0, whose pixel is then 0. Four look-ups joined by OR give four
    /// pixels and the mask of the target's pixels that stay.
    struct KeptPixel {
      uint64_t pixels;
      uint64_t kept;
    };
    alignas(16) std::array<std::array<KeptPixel, kPaletteSize>, 4> keptMap{};
  };
  using SpanLoop = void (*)(const Tables&, uint16_t* target, const uint8_t* texels, int count);

  /// `palette` may be short or empty; its missing colours are black.
  void prepare(const PixelFormat& format, const sRenderState& state, const Tint& tint,
               std::span<const SDL_Color> palette);

  void blend(uint16_t* target, const uint8_t* texels, int count) const {
    loop_(tables_, target, texels, count);
  }

  /// The same with the texels that `walk` gives, without storing them anywhere first in the modes
  /// that look their pixels up.
  template <typename Walk>
  void blend(uint16_t* target, const Walk& walk, int count) const;

  /// The same for `rows` rows, each `targetPitch` pixels and `texelPitch` texels on from the last.
  template <typename Walk>
  void blendRows(uint16_t* target, int64_t targetPitch, const Walk& walk, int64_t texelPitch,
                 int count, int rows) const;

 private:
  void setPalette(std::span<const SDL_Color> palette);
  void mapPalette();
  void mapFillColour();
  void placeMap();

  Tables tables_;
  SpanLoop loop_ = nullptr;
  /// Whether the pixels come from `paletteMap` alone, and whether colour 0 leaves the target.
  bool looksUp_ = false;
  bool transparent_ = false;
  /// Whether `paletteMap` stands for the present palette and factors.
  bool paletteMapped_ = false;
};
