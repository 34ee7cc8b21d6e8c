/*
 * Keeps the renderer's global state in variables that setters overwrite and drawing code reads
 * back. The surfaces are bare pointers that are not owned here, so whoever frees one has to clear
 * it first. A saved state covers the clip window, blending and transparency, but not the tint,
 * matrix or surfaces.
 */
#include "graphics/render_state.h"

#include "graphics/screen.h"

namespace {

SDL_Surface* renderTarget = nullptr;
SDL_Surface* sourceSurface = nullptr;
sRenderState state;
Tint tint;
sMATRIX renderMatrix;

}  // namespace

void initRenderer() {
  state = {};
  resetClipRect();
  renderMatrix = matIdentity();
}

void shutdownRenderer() { renderTarget = sourceSurface = nullptr; }

void setRenderTarget(SDL_Surface* target) { renderTarget = target; }
SDL_Surface* getRenderTarget() { return renderTarget; }

void setSourceSurface(SDL_Surface* source) { sourceSurface = source; }
SDL_Surface* getSourceSurface() { return sourceSurface; }

void setClipRect(int x, int y, int w, int h) {
  // Sums are taken in 64 bits so that they cannot overflow, then cut to 16. With x 0, a width of
  // 320 ends at column 319, and a width of 0 ends at -1, before the start.
  const auto low16 = [](int64_t value) { return static_cast<int16_t>(value); };
  state.clipWindow = {low16(x), low16(y), low16(int64_t{x} + w - 1), low16(int64_t{y} + h - 1)};
}

void resetClipRect() { setClipRect(0, 0, kScreenWidth, kScreenHeight); }

void setBlendMode(BlendMode mode, int destFactor, int sourceFactor) {
  state.blendMode = mode >= BLEND_COPY && mode <= BLEND_COLORSUB ? mode : BLEND_COPY;
  state.destFactor = destFactor;
  state.sourceFactor = sourceFactor;
}

void setTransparent(bool on) { state.colourZeroTransparent = on; }

void setTintColor(int r, int g, int b) { tint.colour = {r, g, b}; }

void setTint(int multiplier, int amount) {
  tint.multiplier = multiplier;
  tint.amount = amount;
}

const Tint& getTint() { return tint; }

void setRenderMatrix(const sMATRIX& matrix) { renderMatrix = matrix; }
const sMATRIX& getRenderMatrix() { return renderMatrix; }

sRenderState getRenderState() { return state; }

void setRenderState(const sRenderState& saved) {
  state = saved;
  // The plain assignment would let in a mode out of range; the setter turns it into BLEND_COPY.
  setBlendMode(saved.blendMode, saved.destFactor, saved.sourceFactor);
}
