#pragma once

#include <array>
#include <cstdint>

#include "core/matrix.h"
#include "graphics/blend_mode.h"

struct SDL_Surface;

// The renderer's state is global and lasts from one draw to the next, across frames and tasks.
// Whoever draws sets what they need first.

/// The area that clipped drawing may touch, inclusive on all four sides.
struct ClipWindow {
  int16_t x0 = 0;
  int16_t y0 = 0;
  int16_t x1 = 0;
  int16_t y1 = 0;

  bool operator==(const ClipWindow&) const = default;
};

/// The settings that can be saved and restored as one.
struct sRenderState {
  ClipWindow clipWindow;
  BlendMode blendMode = BLEND_COPY;
  int destFactor = 0;
  int sourceFactor = 0;
  bool colourZeroTransparent = true;
};

/// Changes each channel c of a drawn pixel to (c * multiplier + colour * amount) / 256.
struct Tint {
  static constexpr int kNeutralMultiplier = 255;

  int multiplier = kNeutralMultiplier;
  int amount = 0;
  std::array<int, 3> colour{};

  bool isActive() const { return multiplier != kNeutralMultiplier || amount != 0; }
};

/// Sets the whole screen as the window, transparent copying and the identity matrix. The tint, the
/// source and the target stay.
void initRenderer();
/// Forgets the source and the target.
void shutdownRenderer();

/// The 16-bit surface that is drawn into.
void setRenderTarget(SDL_Surface* target);
SDL_Surface* getRenderTarget();

/// The 8-bit surface that is drawn from, or null. Its colours are read when it is drawn, so they
/// may be changed at any time.
void setSourceSurface(SDL_Surface* source);
SDL_Surface* getSourceSurface();

/// A width or height below 1 gives an empty window. The window may reach beyond the target.
void setClipRect(int x, int y, int w, int h);
/// Makes the whole screen the window.
void resetClipRect();

/// A mode outside the eight copies.
void setBlendMode(BlendMode mode, int destFactor = 0, int sourceFactor = 0);
/// Whether texels of colour 0 leave the target as it is.
void setTransparent(bool on);

void setTintColor(int r, int g, int b);
void setTint(int multiplier, int amount);
inline void clearTint() { setTint(Tint::kNeutralMultiplier, 0); }
/// A tint towards black.
inline void setBrightness(int multiplier) {
  setTintColor(0, 0, 0);
  setTint(multiplier, 0);
}
const Tint& getTint();

/// The transform from camera space to the screen.
void setRenderMatrix(const sMATRIX& matrix);
const sMATRIX& getRenderMatrix();

sRenderState getRenderState();
void setRenderState(const sRenderState& saved);
