/*
 * Checks the drawing loops against a slow model of the blending rules, pixel by pixel. A Settings
 * value goes two ways: apply hands it to the renderer, and expectedPixel works out the result from
 * the texel, its colour and the pixel beneath. One parameterised test goes through a fixed grid of
 * settings and another through random runs, both repeated for each vector width. A last test
 * covers palettes that change between draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "graphics/raster.h"
#include "graphics/render_state.h"
#include "graphics/screen.h"
#include "platform/vector_width.h"
#include "support/pixels.h"

namespace {

// Whole groups of eight pixels, and some left over.
constexpr int kWidth = 259;

// The order matters, because the tests fill this by position: destination weight before source
// weight. In the modes that paint a fixed colour, source holds that colour as packed red, green
// and blue instead of a weight.
struct Settings {
  BlendMode mode;
  int dest;
  int source;
  bool transparent;
  Tint tint;
};

// The screen keeps 5, 6 and 5 bits, and the missing low bits come back as zeros, so white reads as
// 248, 252, 248 and not as 255.
std::array<int, 3> channelsOf(uint16_t pixel) {
  return {pixel >> 11 << 3, (pixel >> 5 & 63) << 2, (pixel & 31) << 3};
}

// Here s is the texel's channel, d the screen's and k the fixed colour's. Adding divides by 256
// but the two subtractions of texel and screen divide by 255, and the results must match exactly.
// For example, adding s 100 with weight 255 to d 80 with weight 128 gives 35740 / 256, cut down to
// 139.
int expectedChannel(const Settings& with, int s, int d, int k) {
  switch (with.mode) {
    case BLEND_COPY: return s;
    case BLEND_ADD: return std::min((s * with.source + d * with.dest) / 256, 255);
    case BLEND_SUB: return std::clamp((d * with.dest - s * with.source) / 255, 0, 255);
    case BLEND_REVSUB: return std::clamp((s * with.source - d * with.dest) / 255, 0, 255);
    case BLEND_FILL: return k;
    case BLEND_ADDCOLOR: return std::min((d * with.dest + k * 256) / 256, 255);
    case BLEND_SUBCOLOR: return std::clamp((d * with.dest - k * 256) / 256, 0, 255);
    default: return std::clamp((k * 256 - d * with.dest) / 256, 0, 255);
  }
}

/// The rules for one pixel, written down with no thought for speed.
uint16_t expectedPixel(const Settings& with, int index, SDL_Color colour, uint16_t beneath) {
  // Transparency goes by the index and not by the colour, and such a pixel skips the tint as well.
  if (with.transparent && index == 0) return beneath;
  const auto d = channelsOf(beneath);
  // The shifts unpack the fixed colour: 0x123456 gives 18, 52 and 86. The modes that read texel
  // colours ignore these values.
  const uint16_t pixel = rgb(expectedChannel(with, colour.r, d[0], with.source >> 16 & 255),
                             expectedChannel(with, colour.g, d[1], with.source >> 8 & 255),
                             expectedChannel(with, colour.b, d[2], with.source & 255));
  // The comparison relies on the fixed-colour modes standing from BLEND_FILL on in the enum. Those
  // modes are tinted only when drawn with transparency.
  if (!with.tint.isActive() || (with.mode >= BLEND_FILL && !with.transparent)) return pixel;

  // The tint starts from the pixel already packed to 16 bits, so its rounding comes on top of the
  // blend's. A green of 100 with multiplier 256, amount 256 and tint green 10 becomes 110.
  const auto tinted = [&](int c) {
    return std::min(
        (channelsOf(pixel)[c] * with.tint.multiplier + with.tint.colour[c] * with.tint.amount) /
            256,
        255);
  };
  return rgb(tinted(0), tinted(1), tinted(2));
}

// Every fifth column is white, which pushes sums to their upper limit; the others take the low 16
// bits of a product, so neighbours differ widely. Column 2 gives 81006 - 65536 = 15470.
uint16_t backgroundAt(int x) { return static_cast<uint16_t>(x % 5 ? x * 40503 : 0xFFFF); }

/// Draws the image's first row on the screen's, from column `left` on.
void drawRow(SDL_Surface& image, int left = 0) {
  const auto w = static_cast<float>(image.w);
  const auto x = static_cast<float>(left);
  setSourceSurface(&image);
  // Texture and screen coordinates advance together, so each texel covers exactly one pixel and
  // the result can be checked column by column.
  drawTexturedQuad({{{x, 0, 0, 0}, {x + w, 0, w, 0}, {x + w, 1, w, 1}, {x, 1, 0, 1}}});
}

// These settings are shared state of the renderer and stay in force until the next call, so all of
// them are set each time.
void apply(const Settings& with) {
  setBlendMode(with.mode, with.dest, with.source);
  setTransparent(with.transparent);
  setTint(with.tint.multiplier, with.tint.amount);
  setTintColor(with.tint.colour[0], with.tint.colour[1], with.tint.colour[2]);
}

uint16_t* screenRow() { return static_cast<uint16_t*>(screenSurface()->pixels); }

void expectRowFollowsTheRules(SDL_Surface& image, const Settings& with) {
  for (int x = 0; x < kWidth; ++x) screenRow()[x] = backgroundAt(x);
  apply(with);
  drawRow(image);

  for (int x = 0; x < kWidth; ++x) {
    // This repeats the pattern of the image the caller makes, in which column x holds index x %
    // 256; an image with other texels would need another check.
    const int index = x % 256;
    ASSERT_EQ(pixelAt(x, 0),
              expectedPixel(with, index, image.format->palette->colors[index], backgroundAt(x)))
        << "column " << x << ", mode " << with.mode << " (" << with.dest << ", " << with.source
        << "), transparent " << with.transparent << ", tint " << with.tint.multiplier;
  }
}

/// Runs a test once with each build of the widest loops that this processor runs.
class BlendInEachBuild : public testing::TestWithParam<VectorWidth> {
  void SetUp() override {
    limitVectorWidth(GetParam());
    // The limit only lowers the width, so on a processor without the wanted build the width in use
    // differs, and the test is skipped instead of running another build under the wrong name.
    if (vectorWidth() != GetParam()) GTEST_SKIP() << "this processor does not run that build";
  }
  // Lifts the limit again, also after a skip, so that later tests run at full width.
  void TearDown() override { limitVectorWidth(kVectorWidths.back()); }
};

INSTANTIATE_TEST_SUITE_P(Builds, BlendInEachBuild, testing::ValuesIn(kVectorWidths),
                         [](const auto& build) {
                           return build.param == VectorWidth::Avx2 ? "Avx2" : "Baseline";
                         });

TEST_P(BlendInEachBuild, EveryModeFormAndTintGivesTheExactPixels) {
  const SurfacePtr image = makeImage(kWidth, 1, [](int u, int /*v*/) { return u % 256; });
  // The pairs are destination and source. They include weights of 0, values around the full
  // weight, some above it and below zero, and a packed colour for the modes that paint one.
  const std::pair<int, int> factors[] = {{255, 255}, {256, 256},  {256, 0},  {0, 256},
                                         {128, 77},  {300, 1000}, {-40, -9}, {200, 0x123456}};
  const Tint tints[] = {{}, {128, 0}, {256, 256, {255, 10, 90}}, {400, -3, {1, 200, 3}}};
  for (int mode = BLEND_COPY; mode <= BLEND_COLORSUB; ++mode) {
    for (const auto& [dest, source] : factors) {
      for (const Tint& tint : tints) {
        expectRowFollowsTheRules(*image, {BlendMode{mode}, dest, source, false, tint});
        expectRowFollowsTheRules(*image, {BlendMode{mode}, dest, source, true, tint});
      }
    }
  }
}

// Runs of every length and place, with stretches of colour 0 and scattered texels among them.
TEST_P(BlendInEachBuild, RunsOfAnyLengthAndPlaceGiveTheExactPixels) {
  // A fixed seed repeats the same trials on each run, so the trial number in a failure message is
  // enough to find the case again.
  std::mt19937 random(7);
  const auto upTo = [&](int most) { return std::uniform_int_distribution(0, most)(random); };
  for (int trial = 0; trial < 400; ++trial) {
    const int width = 1 + upTo(kScreenWidth - 1);
    // The left edge is chosen after the width so that the run ends within the screen; a full-width
    // run can only begin at 0.
    const int left = upTo(kScreenWidth - width);
    const int sparseness = upTo(3);
    const SurfacePtr image = makeImage(width, 1, [&](int u, int /*v*/) {
      // One in four blocks of 16 columns is blank throughout, and elsewhere sparseness / 4 of the
      // texels are. At sparseness 0 the blank blocks begin at columns 0, 64, 128 and so on, which
      // puts whole vectors of colour 0 next to dense ones.
      const bool blank = (u / 16 + sparseness) % 4 == 0 || upTo(3) < sparseness;
      return blank ? 0 : upTo(255);
    });
    const auto mode = static_cast<BlendMode>(BLEND_ADD + upTo(BLEND_COLORSUB - BLEND_ADD));
    // The same number is a weight in one group of modes and a packed colour in the other, so its
    // range depends on the mode.
    const int source = readsSourceColours(mode) ? upTo(kFullWeight) : upTo(0xFFFFFF);
    const Tint tint =
        upTo(1) ? Tint{}
                : Tint{upTo(kFullWeight), upTo(kFullWeight), {upTo(255), upTo(255), upTo(255)}};
    const Settings with{mode, upTo(kFullWeight), source, upTo(1) == 1, tint};

    // The random background is kept here as well, because drawing overwrites the screen and the
    // expected pixels need what lay beneath.
    std::vector<uint16_t> beneath(kScreenWidth);
    for (uint16_t& pixel : beneath) pixel = static_cast<uint16_t>(upTo(UINT16_MAX));
    std::ranges::copy(beneath, screenRow());
    apply(with);
    drawRow(*image, left);

    for (int x = 0; x < kScreenWidth; ++x) {
      const int index = x - left;
      // A loop that works on whole groups of pixels could write past either end of the run, so the
      // pixels beside it must be unchanged.
      if (index < 0 || index >= width) {
        ASSERT_EQ(pixelAt(x, 0), beneath[x]) << "column " << x << " outside the run";
        continue;
      }
      const uint8_t texel = static_cast<uint8_t*>(image->pixels)[index];
      ASSERT_EQ(pixelAt(x, 0),
                expectedPixel(with, texel, image->format->palette->colors[texel], beneath[x]))
          << "trial " << trial << ", column " << x << " of " << left << "-" << left + width
          << ", mode " << with.mode << " (" << with.dest << ", " << with.source << "), transparent "
          << with.transparent << ", tint " << with.tint.multiplier;
    }
  }
}

TEST(Blend, ARecolouredSurfaceNeverDrawsInStaleColours) {
  const SurfacePtr image = makeImage(1, 1, [](int, int) { return 200; });
  // This first draw uses the old colour, so that anything remembered about the palette would show
  // up as stale in the next one.
  drawRow(*image);
  image->format->palette->colors[200] = {255, 0, 0};
  drawRow(*image);
  EXPECT_EQ(pixelAt(0, 0), rgb(255, 0, 0));

  // Index 200 now lies beyond the palette's end and must draw black, even though its entry still
  // holds red.
  image->format->palette->ncolors = 16;
  drawRow(*image);
  EXPECT_EQ(pixelAt(0, 0), rgb(0, 0, 0));
}

}  // namespace
