/*
 * Times the drawing of textured quads under several transforms and blend modes against a
 * full-screen SDL blit. Benchmarks that need a blend mode, tint or opacity set it before they call
 * the shared helper, which places the image, repeats the draw and then resets the platform. Costs
 * are compared per pixel, so a small sprite can be held against a whole screen.
 */
#include <cmath>

#include "graphics/raster.h"
#include "graphics/render_state.h"
#include "graphics/screen.h"
#include "ratio.h"
#include "support/headless.h"
#include "support/pixels.h"

namespace {

constexpr int kSpriteWidth = 96;
constexpr int kSpriteHeight = 128;

// Stays within 1 to 255, so that colour 0 is left to the sprite's corners: noise(2, 3) is 1 + 59 %
// 255 = 60.
int noise(int u, int v) { return 1 + (u * 7 + v * 13 + u * v) % 255; }

SurfacePtr backdrop() { return makeImage(kScreenWidth, kScreenHeight, noise); }

/// An oval that fills its image from edge to edge, with colour 0 in the corners.
SurfacePtr sprite() {
  // Each axis is mapped to run from -1 to 1: the middle, (48, 64), gives 0 and is filled, while
  // (0, 0) gives about 1.41 and gets colour 0.
  return makeImage(kSpriteWidth, kSpriteHeight, [](int u, int v) {
    return std::hypot(2.0 * u / kSpriteWidth - 1, 2.0 * v / kSpriteHeight - 1) < 1 ? noise(u, v)
                                                                                   : 0;
  });
}

/// Draws `image` about the middle of the screen.
void drawRepeatedly(benchmark::State& state, const SurfacePtr& image, float scaleX, float scaleY,
                    float angle) {
  const auto w = static_cast<float>(image->w);
  const auto h = static_cast<float>(image->h);
  const sMATRIX placement =
      matRotateScaleTranslate(angle, {scaleX, scaleY}, {kScreenCentreX, kScreenHeight / 2.0f});
  // Measures from the image's middle, so that scaling and turning leave the middle in place.
  const auto corner = [&](float u, float v) {
    const sVECTOR point = matTransformPoint(placement, {u - w / 2, v - h / 2, 1});
    return QuadCorner{point.x, point.y, u, v};
  };
  const Quad quad{corner(0, 0), corner(w, 0), corner(w, h), corner(0, h)};

  setSourceSurface(image.get());
  for ([[maybe_unused]] auto _ : state) drawTexturedQuad(quad);
  // Mirroring makes the scale negative, hence the absolute value. At 1.5 each way the area is 144
  // * 192 = 27648 pixels, the oval's empty corners included.
  setWork(state, std::abs(w * scaleX * h * scaleY));
  resetPlatform();
}

void sdlBlit(benchmark::State& state) {
  const SurfacePtr image = backdrop();
  for ([[maybe_unused]] auto _ : state) {
    SDL_BlitSurface(image.get(), nullptr, screenSurface(), nullptr);
  }
  setWork(state, kScreenWidth * kScreenHeight);
}
BENCHMARK(sdlBlit);

void copyBackdrop(benchmark::State& state) {
  setTransparent(false);
  drawRepeatedly(state, backdrop(), 1, 1, 0);
}
BENCHMARK(copyBackdrop);

void copySprite(benchmark::State& state, float scaleX, float scaleY, float angle) {
  drawRepeatedly(state, sprite(), scaleX, scaleY, angle);
}
BENCHMARK_CAPTURE(copySprite, plain, 1, 1, 0);
BENCHMARK_CAPTURE(copySprite, mirrored, -1, 1, 0);
BENCHMARK_CAPTURE(copySprite, scaled, 1.5f, 1.5f, 0);
BENCHMARK_CAPTURE(copySprite, rotated, 1, 1, 0.5f);

void blendSprite(benchmark::State& state, BlendMode mode, int sourceFactor, int tintMultiplier) {
  setBlendMode(mode, 200, sourceFactor);
  setTint(tintMultiplier, 0);
  drawRepeatedly(state, sprite(), 1, 1, 0);
}
BENCHMARK_CAPTURE(blendSprite, add, BLEND_ADD, 200, Tint::kNeutralMultiplier);
BENCHMARK_CAPTURE(blendSprite, subtract, BLEND_SUB, 200, Tint::kNeutralMultiplier);
BENCHMARK_CAPTURE(blendSprite, shadow, BLEND_SUBCOLOR, 0x404040, Tint::kNeutralMultiplier);
BENCHMARK_CAPTURE(blendSprite, tint, BLEND_COPY, 0, 128);

// Each name has to match a registered benchmark, with the capture's name after the slash, or its
// row is not printed.
const Ratio kRatios[] = {
    {"Opaque full screen / SDL blit", "copyBackdrop", kSdlBlit, 0.8},
    {"Transparent sprite / SDL blit", "copySprite/plain", kSdlBlit, 1},
    {"Mirrored sprite / SDL blit", "copySprite/mirrored", kSdlBlit, 2.5},
    {"Scaled sprite / SDL blit", "copySprite/scaled", kSdlBlit, 2.5},
    {"Rotated sprite / SDL blit", "copySprite/rotated", kSdlBlit, 4},
    {"Added sprite / SDL blit", "blendSprite/add", kSdlBlit, 3},
    {"Subtracted sprite / SDL blit", "blendSprite/subtract", kSdlBlit, 3},
    {"Shadow / SDL blit", "blendSprite/shadow", kSdlBlit, 3},
    {"Tinted sprite / SDL blit", "blendSprite/tint", kSdlBlit, 3},
};

}  // namespace
