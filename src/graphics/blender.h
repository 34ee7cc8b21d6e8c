#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <span>

#include "graphics/blend_math.h"
#include "graphics/palette.h"
#include "graphics/render_state.h"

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
  };
  using SpanLoop = void (*)(const Tables&, uint16_t* target, const uint8_t* texels, int count);

  /// `palette` may be short or empty; its missing colours are black.
  void prepare(const PixelFormat& format, const sRenderState& state, const Tint& tint,
               std::span<const SDL_Color> palette);

  void blend(uint16_t* target, const uint8_t* texels, int count) const {
    loop_(tables_, target, texels, count);
  }

 private:
  void setPalette(std::span<const SDL_Color> palette);
  void mapPalette();
  void mapFillColour();

  Tables tables_;
  SpanLoop loop_ = nullptr;
  /// Whether `paletteMap` stands for the present palette and factors.
  bool paletteMapped_ = false;
};
