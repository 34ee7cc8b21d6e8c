/*
 * Times a full-screen parallax floor, drawn once across or repeated endlessly, against a plain SDL
 * blit. Work counts the screen's pixels once per draw, so the limit of 5 means the time of five
 * full-screen blits.
 */
#include "graphics/screen.h"
#include "ratio.h"
#include "stage/background.h"
#include "support/headless.h"
#include "support/pixels.h"

namespace {

/// A floor that widens toward the viewer and covers the whole screen.
void parallax(benchmark::State& state, int tile) {
  // The floor keeps a pointer to this sprite, so the sprite has to outlive the loop.
  gmSprite sprite;
  sprite.surface = makeImage(kScreenWidth, kScreenHeight, [](int u, int v) { return u ^ v; });
  const gmStageBG floor{.type = BG_PARALLAX,
                        .tile = {tile, 0},
                        .sprite = &sprite,
                        .hasWidth = true,
                        .width = {kScreenWidth, 3 * kScreenWidth},
                        .yScaleStart = 100};
  for ([[maybe_unused]] auto _ : state) floor.draw();
  setWork(state, kScreenWidth * kScreenHeight);
  resetPlatform();
}
BENCHMARK_CAPTURE(parallax, once, 0);
BENCHMARK_CAPTURE(parallax, repeated, gmStageBG::kEndless);

const Ratio kOnce("Parallax floor / SDL blit", "parallax/once", kSdlBlit, 5);
const Ratio kRepeated("Repeating parallax floor / SDL blit", "parallax/repeated", kSdlBlit, 5);

}  // namespace
