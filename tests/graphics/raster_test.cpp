/*
 * Draws textured quads, single pixels, rectangles and lines in software and compares the resulting
 * 16-bit pixels. The Raster tests use a tiny image whose texels are letters, so expected pictures
 * can be written as text. The RasterPaths tests draw random quads in two ways that must agree to
 * the pixel, which catches differences between the renderer's separate paths without any stored
 * pictures. Source, clip window, blend mode, tint and transparency are state shared by all drawing
 * calls, so a loop that narrows the window has to open it again before the next quad.
 */
#include "graphics/raster.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "graphics/render_state.h"
#include "graphics/screen.h"
#include "support/pixels.h"

namespace {

/// What `draw` shows on a cleared screen.
std::vector<uint16_t> picture(const std::function<void()>& draw) {
  // Starting from a cleared screen makes two pictures comparable whatever was drawn before.
  clearScreen();
  draw();
  return screenPixels();
}

/// Random colours, with about one texel in three of colour 0.
SurfacePtr speckledImage(std::minstd_rand& random) {
  return makeImage(61, 47, [&](int, int) { return random() % 3 ? int(random() % 256) : 0; });
}

/// Draws from this image:  abcd
///                         efgh
///                         ijkl
class Raster : public testing::Test {
 protected:
  void SetUp() override { setSourceSurface(image_.get()); }

  // Takes the four corners as x, y pairs in the order in which they receive the image's top left,
  // top right, bottom right and bottom left.
  static void draw(std::array<float, 8> c) {
    drawTexturedQuad(
        {{{c[0], c[1], 0, 0}, {c[2], c[3], 4, 0}, {c[4], c[5], 4, 3}, {c[6], c[7], 0, 3}}});
  }

  /// The rows that have anything in them, from the corner (x, y) on. Clears the screen.
  static std::string takePicture(int x = 0, int y = 0) {
    std::string picture;
    for (int row = y; row < std::min(y + 12, kScreenHeight); ++row) {
      for (int column = x; column < std::min(x + 12, kScreenWidth); ++column) {
        picture += letterAt(column, row);
      }
      // Trailing dots go, but the space after each row stays, so a blank row above or between
      // others still counts: " .fg" means that the first row is empty. If nothing but dots has
      // been read yet, npos + 1 is 0 and the whole string is erased.
      picture.erase(picture.find_last_not_of('.') + 1);
      picture += ' ';
    }
    clearScreen();
    return picture.erase(picture.find_last_not_of(' ') + 1);
  }

 private:
  static char letterAt(int x, int y) {
    for (char letter = 'a'; letter <= 'l'; ++letter) {
      // Compares converted colours, because the screen holds no palette indices. A '?' is a pixel
      // that is lit in none of the twelve letters' colours.
      if (pixelAt(x, y) == pixelOfIndex(letter)) return letter;
    }
    return pixelAt(x, y) ? '?' : '.';
  }

  // The texel at u = 2, v = 1 is 'a' + 6 = 'g'.
  SurfacePtr image_ = makeImage(4, 3, [](int u, int v) { return 'a' + v * 4 + u; });
};

TEST_F(Raster, QuadsCoverTheirPixelsWithTheirTexels) {
  // Mirroring is not always the plain picture read backwards: at double width it shows d once and
  // a three times. A coordinate of 65536 would turn into 0 if it were cut to 16 bits, and the
  // "tall" picture would appear where nothing should.
  const struct {
    const char* what;
    std::array<float, 8> corners;
    const char* picture;
  } cases[] = {
      {"upright", {1, 0, 5, 0, 5, 3, 1, 3}, ".abcd .efgh .ijkl"},
      {"fractional", {0.75f, 0, 4.75f, 0, 4.75f, 3, 0.75f, 3}, "abcd efgh ijkl"},
      {"mirrored", {4, 0, 0, 0, 0, 3, 4, 3}, "dcba hgfe lkji"},
      {"wide", {0, 0, 8, 0, 8, 3, 0, 3}, "aabbccdd eeffgghh iijjkkll"},
      {"wide and mirrored", {8, 0, 0, 0, 0, 3, 8, 3}, "dccbbaaa hggffeee lkkjjiii"},
      {"only the top edge counts", {0, 0, 4, 0, 9, 3, 7, 3}, "abcd efgh ijkl"},
      {"over the corner", {-1, -1, 3, -1, 3, 2, -1, 2}, "fgh jkl"},
      {"tall", {0, 0, 4, 0, 4, 6, 0, 6}, "abcd abcd efgh efgh ijkl ijkl"},
      {"tall over the corner", {-1, -3, 3, -3, 3, 3, -1, 3}, "fgh jkl jkl"},
      {"upside down", {0, 3, 4, 3, 4, 0, 0, 0}, "ijkl ijkl efgh"},
      {"quarter turn", {0, 4, 0, 0, 3, 0, 3, 4}, "dhl dhl cgk bfj"},
      {"diamond", {2, 0, 4, 2, 2, 4, 0, 2}, " .eb ijgd .kl"},
      {"flat", {0, 2, 4, 2, 9, 2, 6, 2}, ""},
      {"not finite", {0, 0, INFINITY, 0, NAN, 3, 0, 3}, ""},
      {"beyond 16 bits", {65536, 0, 65540, 0, 65540, 6, 65536, 6}, ""},
  };
  for (const auto& [what, corners, picture] : cases) {
    draw(corners);
    EXPECT_EQ(takePicture(), picture) << what;
  }
}

TEST_F(Raster, TheClipWindowCutsBothKindsOfQuadButNoSinglePixel) {
  // The window holds columns 11 and 12 of rows 21 and 22. The first quad keeps the image's height
  // and the second stretches three rows over six, so row 21 shows the second image row in one and
  // still the first in the other.
  setClipRect(11, 21, 2, 2);
  draw({10, 20, 14, 20, 14, 23, 10, 23});
  EXPECT_EQ(takePicture(10, 20), " .fg .jk");
  draw({10, 20, 14, 20, 14, 26, 10, 26});
  EXPECT_EQ(takePicture(10, 20), " .bc .fg");
  // Row 22 is inside the window, but a quad that starts at 22.5 does not reach it.
  draw({10, 22.5f, 14, 22.5f, 14, 25.5f, 10, 25.5f});
  EXPECT_EQ(takePicture(10, 20), "");

  // The window set above is still in force and does not hold these pixels back. Texel (99, -1) is
  // clamped to (3, 0), which is 'd', and the last pixel of the loop falls on column 320, off the
  // screen.
  plotPixel(319, 239, 99, -1);
  for (const int u : {1, 2, 3}) plotPixel(317 + u, 238, u, 1);
  EXPECT_EQ(takePicture(318, 238), "fg .d");
}

// The sanitizers watch the surfaces; the target here is a small one, inside a window that is not.
TEST_F(Raster, NoCornerOrWindowReachesOutsideASurface) {
  const SurfacePtr target(SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 8, 16, 0xF800, 0x7E0, 0x1F, 0));
  setRenderTarget(target.get());
  // The window reaches far past the 8 by 8 target, so it cannot be what keeps the drawing inside.
  setClipRect(-30000, -30000, 60000, 60000);

  // The largest values do not fit into an int, so converting them before they are limited would be
  // undefined.
  const float values[] = {-3e38f, -3e9f, -40000, -7.5f, 0, 3, 7.9f, 9, 40000, 3e9f, 3e38f};
  std::minstd_rand random;
  const auto any = [&] { return values[random() % std::size(values)]; };
  for (int i = 0; i < 20000; ++i) {
    const auto [x0, x1, y0, y1, u0, u1] = std::array{any(), any(), any(), any(), any(), any()};
    // Using y as v as well gives as many image rows as screen rows, the unstretched kind of quad;
    // the call after it passes shapes with no such order.
    drawTexturedQuad({{{x0, y0, u0, y0}, {x1, y0, u1, y0}, {x1, y1, u1, y1}, {x0, y1, u0, y1}}});
    drawTexturedQuad(
        {{{x0, y0, u0, any()}, {x1, any(), u1, 0}, {any(), y1, 4, 3}, {any(), any(), 0, 3}}});
  }
  // Pixel 63 is the last of the 8 * 8, so the rectangle has to reach the far corner although its
  // size is INT_MAX.
  fillRect(-5, -5, INT_MAX, INT_MAX);
  EXPECT_EQ(static_cast<uint16_t*>(target->pixels)[63], pixelOfIndex('a'));
}

// Copying looks each pixel up in the palette map, while adding the full source to nothing works it
// out from the texel's colour: the two must agree on every pixel of every kind of quad.
TEST(RasterPaths, CopyingAndComputingGiveTheSamePixelsForEveryKindOfQuad) {
  std::minstd_rand random(7);
  const auto between = [&](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  const SurfacePtr image = speckledImage(random);
  setSourceSurface(image.get());

  const auto pictureIn = [](BlendMode mode, const Quad& quad) {
    auto* screen = static_cast<uint16_t*>(screenSurface()->pixels);
    // A patterned background instead of a cleared screen shows where the two modes cover different
    // pixels, and where any of it leaks into a sum that should have none.
    for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) screen[i] = static_cast<uint16_t>(i * 7);
    setBlendMode(mode, 0, kFullWeight);
    drawTexturedQuad(quad);
    return screenPixels();
  };
  // The remainders of i spread the kinds of quad: by three, 0 keeps the rows, 1 stretches upright
  // and 2 turns. Multiples of six also stay close to their own width, and those of twelve are
  // mirrored.
  for (int i = 0; i < 600; ++i) {
    const float x = between(-80, 300), y = between(-60, 220);
    // These ranges run past the 61 by 47 image on both sides, so the edges of the source are
    // sampled too.
    const float u0 = between(-3, 20), u1 = between(30, 64), v0 = between(-3, 20);
    const float h = between(1, 90), turn = between(-3.2f, 3.2f);
    // Some keep nearly their own width, mirrored or not.
    const float w = i % 6 == 0 ? (i % 12 ? 1.0f : -1.0f) * (u1 - u0 + between(-1.5f, 1.5f))
                               : between(-150, 150);
    const float v1 = i % 3 == 0 ? v0 + h : between(25, 50);  // Every third keeps its rows.
    const float c = i % 3 == 2 ? std::cos(turn) : 1, s = i % 3 == 2 ? std::sin(turn) : 0;
    // Turns the offset (dx, dy) about the point (x, y); with c = 1 and s = 0 it is only added.
    const auto corner = [&](float dx, float dy, float u, float v) {
      return QuadCorner{x + dx * c - dy * s, y + dx * s + dy * c, u, v};
    };
    const Quad quad{corner(0, 0, u0, v0), corner(w, 0, u1, v0), corner(w, h, u1, v1),
                    corner(0, h, u0, v1)};
    // Transparency changes with every quad and the tint with every second one, so four quads in a
    // row cover all four combinations.
    setTransparent(i % 2 == 0);
    setTint(i % 4 < 2 ? Tint::kNeutralMultiplier : 150, i % 4 < 2 ? 0 : 40);
    setTintColor(30, 200, 90);
    if (i % 5 == 0) setClipRect(int(x) + 3, int(y) + 2, 70, 50);
    ASSERT_EQ(pictureIn(BLEND_COPY, quad), pictureIn(BLEND_ADD, quad)) << "quad " << i;
    // Only every fifth quad sets a window of its own; without this the next four would be cut by
    // it.
    setClipRect(0, 0, kScreenWidth, kScreenHeight);
  }
  setTint(Tint::kNeutralMultiplier, 0);
}

// An upright image at its own size shows at each pixel the texel that lies as far from its corner,
// clamped into the source: single plotted pixels, which take no row path, tell the same.
TEST(RasterPaths, UprightImagesRepeatTheEdgesOfTheirSource) {
  std::minstd_rand random(11);
  const auto between = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  const SurfacePtr image = makeImage(61, 47, [&](int, int) { return int(random() % 256); });
  setSourceSurface(image.get());
  setTransparent(false);

  for (int i = 0; i < 300; ++i) {
    const int x = between(-30, 300), y = between(-30, 220), w = between(1, 80);
    const int h = between(1, 80), u = between(-5, 40), v = between(-60, 70);
    // The same step is added to the screen and the image coordinate, which keeps the quad at the
    // image's own size.
    const auto corner = [&](int dx, int dy) {
      return QuadCorner{float(x + dx), float(y + dy), float(u + dx), float(v + dy)};
    };
    const auto quad = [&] {
      drawTexturedQuad({corner(0, 0), corner(w, 0), corner(w, h), corner(0, h)});
    };
    const auto pixels = [&] {
      // Visits only the part on the screen. With x = 2 and u = -5, column 5 asks for texel -2,
      // which plotPixel has to clamp to 0.
      for (int row = std::max(y, 0); row < std::min(y + h, kScreenHeight); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + w, kScreenWidth); ++column) {
          plotPixel(column, row, u + column - x, v + row - y);
        }
      }
    };
    ASSERT_EQ(picture(quad), picture(pixels)) << "quad " << i;
  }
}

// Each row of a quad is worked out from its outline alone: drawn through a window one row high, row
// after row, any quad gives the pixels that it gives at once.
TEST(RasterPaths, EveryRowOfAQuadIsTheSameWhetherDrawnAloneOrWithTheOthers) {
  std::minstd_rand random(5);
  const auto between = [&](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  const SurfacePtr image = speckledImage(random);
  setSourceSurface(image.get());

  for (int i = 0; i < 200; ++i) {
    const float x = between(0, 320), y = between(0, 240), turn = between(-3.2f, 3.2f);
    const float w = between(-200, 200), h = between(-150, 150);
    const float c = i % 2 ? std::cos(turn) : 1, s = i % 2 ? std::sin(turn) : 0;
    const auto corner = [&](float dx, float dy, float u, float v) {
      return QuadCorner{x + dx * c - dy * s, y + dx * s + dy * c, u, v};
    };
    const Quad quad{corner(0, 0, 0, 0), corner(w, 0, 61, 0), corner(w, h, 61, 47),
                    corner(0, h, 0, 47)};
    setTransparent(i % 3 != 0);
    const auto whole = picture([&] { drawTexturedQuad(quad); });
    const auto byRows = picture([&] {
      // Each pass hands over the whole quad and lets one row through, so a value carried from row
      // to row inside the renderer would show as a difference.
      for (int row = 0; row < kScreenHeight; ++row) {
        setClipRect(0, row, kScreenWidth, 1);
        drawTexturedQuad(quad);
      }
      // The next quad is first drawn whole and needs the full window.
      setClipRect(0, 0, kScreenWidth, kScreenHeight);
    });
    ASSERT_EQ(whole, byRows) << "quad " << i;
  }
}

TEST_F(Raster, ARectangleInAColourNeedsNoSourceAndLeavesTransparencyOff) {
  setSourceSurface(nullptr);
  setBlendMode(BLEND_FILL, 0, packColour(18, 52, 86));
  setClipRect(1, 0, 9, 2);
  fillRect(0, 0, 3, 3);
  EXPECT_EQ(pixelAt(1, 1), rgb(18, 52, 86));
  // The window starts at column 1 and ends after row 1, which leaves two columns and two rows of
  // the 3 by 3 rectangle. They read '?' because the colour comes from the blend state and not from
  // the letters' palette.
  EXPECT_EQ(takePicture(), ".?? .??");
  EXPECT_FALSE(getRenderState().colourZeroTransparent);
}

TEST_F(Raster, LinesIncludeBothEnds) {
  drawLine(0, 0, 3, 1);
  EXPECT_EQ(takePicture(), "aa ..aa");
  // The far end lies at row -1, off the screen; the other three pixels still appear.
  drawLine(1, 2, 0, -1);
  EXPECT_EQ(takePicture(), "a .a .a");
}

}  // namespace
