/*
 * Draws stages built from short text definitions and checks the pixels that come out. A test loads
 * and draws through show, then measures the rectangle that was covered, looks at single texels, or
 * compares the whole screen with another drawing. Tests that move the camera or shake it do so
 * after show and draw again. Random floors are compared with a slow reference drawing in the test
 * class.
 */
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "graphics/render_state.h"
#include "platform/console.h"
#include "stage_fixture.h"

namespace {

class StageDrawing : public StageFixture {
 protected:
  // The keys land at the end of the open [BG 0] section, so they may also open further sections of
  // their own. The two actions are there for the animated elements: the first shows a sprite in
  // place, the second has a large offset and flips both ways.
  void show(const std::string& keys) {
    load("[Begin Action 1]\n0,0, 0,0, -1\n[Begin Action 2]\n0,1, 5000,-7000, -1, HV\n[BG 0]\n" +
         keys);
    draw();
  }

  /// The smallest rectangle around all that was drawn, as x1, y1, x2, y2; empty if nothing was.
  static std::vector<int> drawnArea() {
    std::vector<int> area;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        if (pixelAt(x, y) == 0) continue;
        if (area.empty()) area = {x, y, x, y};
        // Rows are visited from top to bottom, so the first hit fixes y1 and the current row is
        // the largest y so far.
        area = {std::min(area[0], x), area[1], std::max(area[2], x), y};
      }
    }
    return area;
  }

  /// What a floor in the width form shows, one column after the other and one line after the other,
  /// on an empty screen and without a shake.
  static std::vector<uint16_t> floorOnePixelAtATime(const gmStageBG& floor) {
    std::vector<uint16_t> pixels(kScreenWidth * kScreenHeight);
    const BGWindow& window = floor.window;
    const auto plot = [&](int x, int y, float u, float v) {
      if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return;
      // The column at the right edge reaches u = width, one past the last texel, so 10 is pulled
      // back to 9.
      const auto clamped = [](float value, int size) {
        return static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(size - 1)));
      };
      pixels[y * kScreenWidth + x] = texel(clamped(u, kWidth), clamped(v, kHeight));
    };
    const float width = kWidth;
    // A scale of 50 gives 20 * 100 / 50 = 40 lines, each advancing v by 0.5 and so showing every
    // texture row twice.
    const float lines = static_cast<float>(kHeight) * 100 / floor.yScaleStart;
    const auto [px, py] = floor.position;
    float left = px * floor.delta.x + (kScreenCentreX - floor.width.top / 2);
    const float bottom = px * floor.width.bottom * floor.delta.x / floor.width.top +
                         (kScreenCentreX - floor.width.bottom / 2);
    float right = left + floor.width.top;
    // Both edges move evenly from the top width to the bottom width. With widths 100 and 300 the
    // left edge goes from 110 towards 10 in 20 steps of -5, so the last line starts at 110 - 19 *
    // 5 = 15.
    const float leftStep = (bottom - left) / lines;
    const float rightStep = (bottom + floor.width.bottom - right) / lines;
    float v = 0;
    for (float y = py; y < py + lines; ++y) {
      const int screenY = static_cast<int>(std::trunc(y));
      const float uStep = right == left ? 0 : width / (right - left);
      // The branch is empty instead of a continue so that the edges and v still advance past lines
      // outside the window.
      if (y < window.y1 || y > window.y2) {
      } else if (floor.tile.x == gmStageBG::kEndless) {
        // Finds the texture column at x = 0. With left = 154 and a step of 0.5, -77 leaves -7
        // after the fmod, and adding the width of 10 gives 3.
        auto u = static_cast<float>(width + std::fmod(-static_cast<double>(left) * uStep, width));
        // Starts at column 0 even if the window begins later, because u is a running sum and its
        // rounding has to match for the exact comparison.
        for (int x = 0; x <= window.x2 && x < kScreenWidth; ++x, u += uStep) {
          u = std::fmod(u, width);
          if (x >= window.x1) plot(x, screenY, u, v);
        }
      } else if (left < window.x2 + 1 && right >= window.x1) {
        // When the line begins off the screen, u skips the hidden part: 10 hidden columns at a
        // step of 0.25 start it at 2.5.
        float u = left < 0 ? -left * uStep : 0;
        // The right edge is included, so a floor from 140 to 240 covers 101 columns.
        for (float x = std::max(left, 0.0f); x <= std::min<float>(right, window.x2); ++x) {
          const int column = static_cast<int>(x);
          if (column >= window.x1 && column <= window.x2) plot(column, screenY, u, v);
          u += uStep;
        }
      }
      left += leftStep;
      right += rightStep;
      v += floor.yScaleStart * 0.01f;
    }
    return pixels;
  }
};

TEST_F(StageDrawing, ElementsCoverTheAreaThatTheirKeysDescribe) {
  // Sprites are 10 by 20. For normal elements tilespacing is added to that size: three copies with
  // spacing 4 end at 160 + 2 * 14 + 9 = 197. For animations it is the whole step: two copies with
  // spacing 50 end at 160 + 50 + 9 = 219. A tile of 1 repeats across the screen, and a step of 0
  // then draws nothing.
  const std::pair<std::string, std::vector<int>> cases[] = {
      {"spriteno = 0, 1\nstart = 10, 20", {167, 15, 176, 34}},
      {"tile = 3, 2\ntilespacing = 4", {160, 0, 197, 43}},
      {"tile = 3, 0\ntilespacing = -30", {120, 0, 169, 19}},
      {"tile = 1, 0\nstart = -125, 0\ntilespacing = 90", {35, 0, 244, 19}},
      {"tile = 0, 1", {160, 0, 169, 239}},
      {"tile = 1, 1\nwindow = 5, 6, 70, 80", {5, 6, 70, 80}},
      {"tile = -2, 0", {}},
      {"tile = 1, 0\ntilespacing = -10", {}},
      {"spriteno = 4, 4", {}},
      {"type = anim\nactionno = 1\ntile = 2, 3\ntilespacing = 50, 30", {160, 0, 219, 79}},
      {"type = anim\nactionno = 1\ntile = 1, 0\ntilespacing = 50", {10, 0, 319, 19}},
      {"type = anim\nactionno = 1\ntile = 0, 1\ntilespacing = 1, 0", {}},
      {"type = anim\nactionno = 2\nstart = 4000, 7100\ntile = 9, 0\ntilespacing = 200",
       {153, 85, 162, 104}},
      {"type = anim\nactionno = 3", {}},
      {"type = parallax\nspriteno = 0, 1\nstart = 20, 50", {137, 45, 147, 64}},
      {"type = parallax\nyscalestart = 200", {160, 0, 170, 39}},
      {"type = parallax\nyscalestart = -100", {}},
      {"type = parallax\ntile = 1\nwindow = 5, 6, 70, 80", {5, 6, 70, 19}},
      {"type = parallax\nwidth = 100, 300\nstart = 0, 100", {15, 100, 305, 119}},
      {"type = parallax\nwidth = 100, 100\nstart = 30, 0\nyscalestart = 200", {140, 0, 240, 9}},
      {"type = parallax\nwidth = 0, 100", {}},
  };
  for (const auto& [keys, area] : cases) {
    show(keys);
    EXPECT_EQ(drawnArea(), area) << keys;
  }
}

TEST_F(StageDrawing, TheCameraScrollsByTheDeltaAndTheShakeMovesEverything) {
  const std::pair<std::string, std::vector<int>> cases[] = {
      {"delta = 0, 0", {160, 3, 169, 22}},
      {"delta = .5, 2", {140, 23, 149, 42}},
      {"type = anim\nactionno = 1", {120, 13, 129, 32}},
      {"type = parallax\nyscaledelta = 10", {120, 13, 130, 52}},
      {"type = parallax\nxscale = 1, 3", {44, 13, 130, 32}},
      {"type = parallax\nwidth = 20, 20\nwindow = 0, 0, 319, 9", {150, 3, 170, 12}},
  };
  for (const auto& [keys, area] : cases) {
    show(keys);
    // Has to follow show, since a successful load puts the camera back to 0.
    getCamera().setPos(40, -10);
    shakeBy(3);
    draw();
    EXPECT_EQ(drawnArea(), area) << keys;
  }
}

TEST_F(StageDrawing, ParallaxLinesStretchAndRepeatTheirTextureRows) {
  // The left edge lies at -150 + 160 - 20 = -10 and each pixel is a quarter texel, so column 0
  // shows u = 2.5. Row 0 is the fifth line of the floor, where v = 4 * 0.5 = 2.
  show("type = parallax\nwidth = 40, 40\nstart = -150, -4\nyscalestart = 50");
  EXPECT_EQ(pixelAt(0, 0), texel(2, 2));
  EXPECT_EQ(pixelAt(2, 2), texel(3, 3));
  EXPECT_EQ(pixelAt(30, 35), texel(9, 19));

  show("type = parallax\nwidth = 20, 20\ntile = 1\nstart = 4, 0");
  for (int x = 0; x < kScreenWidth; ++x) ASSERT_EQ(pixelAt(x, 7), texel((x + 6) % 20 / 2, 7)) << x;
}

TEST_F(StageDrawing, ParallaxFloorsShowTheTexelsOfAWalkAlongEachLine) {
  // A fixed seed repeats the same sequence on each run, and the failure message prints the keys of
  // the floor that differed.
  std::mt19937 random(7);
  const auto between = [&](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  for (int round = 0; round < 300; ++round) {
    const int x1 = static_cast<int>(between(-20, 200));
    const int y1 = static_cast<int>(between(-20, 120));
    const std::string keys =
        "type = parallax\nwidth = " + std::to_string(between(-50, 400)) + ", " +
        std::to_string(between(-900, 900)) + "\nstart = " + std::to_string(between(-200, 200)) +
        ", " + std::to_string(between(-30, 200)) + "\ndelta = " + std::to_string(between(-2, 2)) +
        "\nyscalestart = " + std::to_string(between(3, 150)) +
        "\ntile = " + std::to_string(round % 2) + "\nwindow = " + std::to_string(x1) + ", " +
        std::to_string(y1) + ", " + std::to_string(x1 + static_cast<int>(between(-5, 400))) + ", " +
        std::to_string(y1 + static_cast<int>(between(-5, 300)));
    show(keys);
    ASSERT_TRUE(screenPixels() == floorOnePixelAtATime(element())) << keys;
  }
}

TEST_F(StageDrawing, LaterCopiesCoverEarlierOnes) {
  // Copies are 5 apart across and 15 down. Pixel (166, 14) lies under the second column but above
  // the second row, and two lines further down the second row covers it.
  show("tile = 2, 2\ntilespacing = -5");
  EXPECT_EQ(pixelAt(166, 14), texel(1, 14));
  EXPECT_EQ(pixelAt(166, 16), texel(1, 1));
}

TEST_F(StageDrawing, FarAwayStartsAndHugeCountsDrawTheSameAsNearOnes) {
  // The distant starts are whole multiples of the step, otherwise the pattern would be shifted
  // against the near one. In the additive pair the step is 0, so all copies lie on one spot and
  // 500 must already look like two billion.
  const std::pair<std::string, std::string> cases[] = {
      {"tile = 2000000000, 2000000000\nstart = -1000000, -1000000", "tile = 1, 1"},
      {"tile = 2000000000, 0\nstart = 1000000, 0\ntilespacing = -20", "tile = 1, 0"},
      {"tile = 2000000000, 0\ntilespacing = -10\ntrans = add",
       "tile = 500, 0\ntilespacing = -10\ntrans = add"},
      {"type = anim\nactionno = 1\ntile = 2000000000, 0\ntilespacing = 10\nstart = -1000000, 0",
       "tile = 1, 0"},
      {"type = parallax\ntile = 1\nwindow = 0, 0, 2147483647, 2147483647", "tile = 1, 0"},
  };
  for (const auto& [far, near] : cases) {
    show(near);
    const std::vector<uint16_t> expected = screenPixels();
    show(far);
    EXPECT_TRUE(screenPixels() == expected) << far;
  }
}

TEST_F(StageDrawing, ExtremeNumbersEndAndNonFinitePositionsDrawNothing) {
  const std::string kinds[] = {"type = normal", "type = anim\nactionno = 1\ntilespacing = 9, 19",
                               "type = parallax", "type = parallax\nwidth = 1e-30, 1e30"};
  const std::string extremes[] = {
      "start = -2147483648, -2147483648\nyscalestart = 1e-20",
      "start = 0, -2000000000\nyscalestart = 1e20",
      "window = -2147483648, -2147483648, 2147483647, 2147483647",
      "velocity = 1e30, -1e30",
      "velocity = 3e7, 3e7\nxscale = 1e38, -1e38",
  };
  for (const std::string& kind : kinds) {
    for (const std::string tile : {"\ntile = 1, 1\n", "\ntile = 2147483647, 2147483647\n"}) {
      for (const std::string& extreme : extremes) {
        // There is no expectation on the picture here: the point is that drawing finishes in spite
        // of huge counts and coordinates.
        show(kind + tile + extreme);
        run(1);
        shakeBy(2e9f);
        draw();
        // Otherwise the huge shake could still apply below, where an empty screen has to come from
        // the position alone.
        getCamera().stopShake();
      }
      // 1e99 exceeds the range of a float, and one tick carries it into the position.
      for (const std::string velocity : {"1e99, 0", "0, -1e99"}) {
        show(kind + tile + "velocity = " + velocity);
        run(1);
        draw();
        EXPECT_THAT(drawnArea(), testing::IsEmpty()) << kind << tile << velocity;
      }
    }
  }
}

TEST_F(StageDrawing, CopiesAreThinnedOutOnlyWhereThousandsCoverOnePixel) {
  // Written before show, which loads the stage again with this larger sprite.
  dir.write("art.sff", pack::encodeSpriteArchive({{.image = {100, 100, 8}}}));
  // Each copy adds one level of red.
  const auto copiesAt = [](int x, int y) { return pixelAt(x, y) >> 11; };
  const std::string keys =
      "start = -160, 0\ntilespacing = -99\ntrans = addalpha\nalpha = 256, 256\n";
  // The step is 100 - 99 = 1, so pixel 3 is covered by the copies at 0, 1, 2 and 3 on each axis.
  // At 4000 copies none is left out.
  show(keys + "window = 0, 0, 9, 9\ntile = 100, 40");
  EXPECT_EQ(copiesAt(3, 3), 4 * 4);
  // With 10000 copies the count matches keeping every second one on each axis, here those at 0 and
  // 2.
  show(keys + "window = 0, 0, 9, 9\ntile = 100, 100");
  EXPECT_EQ(copiesAt(3, 3), 2 * 2);
}

TEST_F(StageDrawing, AFramesColourEffectStaysInForceEvenOffTheScreen) {
  load("[Begin Action 1]\n0,0, 0,0, -1, , S\n[BG 0]\ntype = anim\nactionno = 1\nstart = -900, 0");
  draw();
  EXPECT_EQ(getRenderState().blendMode, BLEND_SUB);
}

TEST_F(StageDrawing, TheLastElementsWindowStaysInForce) {
  // The dummy element draws no pixels, yet its window replaces the one set by [BG 0].
  show("[BG 1]\ntype = dummy\nwindow = 1, 2, 30, 40");
  EXPECT_EQ(getRenderState().clipWindow, (ClipWindow{1, 2, 30, 40}));
}

TEST_F(StageDrawing, AnAnimationWithoutAPlayerIsReportedOnEveryDraw) {
  const console::Capture output;
  const gmStageBG bare{.type = BG_ANIM};
  bare.draw();
  bare.draw();
  EXPECT_EQ(output.text(), "アニメが定義されていないアニメが定義されていない");
}

}  // namespace
