/*
 * Checks where a sprite lands on the screen under its axis, flips, scales and angle, and how
 * colours convert between RGB and HSV. The fixture loads one sprite of 4 by 3 letters, and
 * sprite() returns a reference into the archive, so a field changed in a test stays changed until
 * it ends. draw counts x from the screen's centre column, 160, whereas drawTransformed uses only
 * the matrices.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "art.h"
#include "graphics/hsv.h"
#include "graphics/render_state.h"
#include "graphics/sprite_archive.h"

namespace {

class Sprite : public testing::Test {
 protected:
  Sprite() {
    archive.loadFromStream(pack::encodeSpriteArchive({letterSprite(0, 0, "ab.d/efgh/ijkl")}));
  }
  gmSprite& sprite() { return *archive.findSprite(0, 0); }

  gmSpriteArchive archive;
};

TEST_F(Sprite, PutsItsAxisAtAPointMeasuredFromTheCentreColumn) {
  sprite().draw(-150, 20);
  EXPECT_EQ(takeDrawing(), "10,20 ab.d/efgh/ijkl");
  sprite().axisX = 2;
  sprite().axisY = 3;
  sprite().draw(0, 100);
  // The axis is subtracted: 160 - 2 = 158 and 100 - 3 = 97.
  EXPECT_EQ(takeDrawing(), "158,97 ab.d/efgh/ijkl");
}

TEST_F(Sprite, FlipsScalesAndTurnsAboutItsAxis) {
  const struct {
    bool flipH;
    bool flipV;
    float scaleX;
    float scaleY;
    const char* drawing;
  } cases[] = {
      {true, false, 1, 1, "6,20 d.ba/hgfe/lkji"},
      {false, true, 1, 1, "10,17 ijkl/ijkl/efgh"},
      {false, false, 2, 1, "10,20 aabb..dd/eeffgghh/iijjkkll"},
      {false, false, 1, 2, "10,20 ab.d/ab.d/efgh/efgh/ijkl/ijkl"},
  };
  for (const auto& pose : cases) {
    // A copy for each pose keeps one case's flips and scales out of the next.
    gmSprite posed = sprite();
    posed.flipH = pose.flipH;
    posed.flipV = pose.flipV;
    posed.scaleX = pose.scaleX;
    posed.scaleY = pose.scaleY;
    posed.draw(-150, 20);
    EXPECT_EQ(takeDrawing(), pose.drawing);
  }

  sprite().angle = std::numbers::pi_v<float> / 2;
  sprite().scaleX = 2;
  // The turn comes before the scale: (4, 3) becomes (3, -4), doubling x gives (6, -4), and the
  // axis at (10, 20) makes it (16, 16). The other order would give a different point.
  std::array<float, 2> points[] = {{4, 3}};
  sprite().transformPairs(points, -150, 20);
  EXPECT_THAT(points[0], testing::ElementsAre(testing::FloatEq(16), testing::FloatEq(16)));
}

TEST_F(Sprite, InCameraSpaceObeysOnlyTheTwoMatrices) {
  sprite().flipH = true;
  setRenderMatrix(matTranslate({30, 40, 1}));
  sprite().drawTransformed(matScale({2, 1, 1}));
  // The flip and the centre column play no part here; the translation alone puts the corner at
  // (30, 40).
  EXPECT_EQ(takeDrawing(), "30,40 aabb..dd/eeffgghh/iijjkkll");
}

TEST_F(Sprite, WithoutAnImageDrawsNothing) {
  const gmSprite empty;
  empty.draw(0, 0);
  empty.drawTransformed(matIdentity());
  empty.blit(0, 0, 4, 4, 0, 0);
  EXPECT_EQ(takeDrawing(), "");
}

TEST_F(Sprite, IsForgottenByTheRendererOnceItIsFreed) {
  sprite().draw(0, 0);
  // Drawing made the sprite's surface the renderer's source. The empty load frees it, and a
  // pointer kept after that would dangle.
  archive.loadFromStream("");
  EXPECT_EQ(getSourceSurface(), nullptr);
}

testing::Matcher<sVECTOR> isNear(const sVECTOR& v) {
  const auto near = [](float value) { return testing::FloatNear(value, 0.01f); };
  return testing::FieldsAre(near(v.x), near(v.y), near(v.w));
}

TEST(Hsv, ConvertsBothWaysInEverySector) {
  // Hue is in degrees, the other values run to 255. For (200, 100, 50) the spread is 150, so the
  // saturation is 150 / 200 * 255 = 191.25 and the hue 60 * (100 - 50) / 150 = 20.
  const struct {
    sVECTOR rgb;
    sVECTOR hsv;
  } cases[] = {
      {{200, 100, 50}, {20, 191.25f, 200}},  {{100, 200, 50}, {100, 191.25f, 200}},
      {{50, 200, 100}, {140, 191.25f, 200}}, {{50, 100, 200}, {220, 191.25f, 200}},
      {{100, 50, 200}, {260, 191.25f, 200}}, {{200, 50, 100}, {340, 191.25f, 200}},
      {{0, 255, 255}, {180, 255, 255}},      {{70, 70, 70}, {0, 0, 70}},
  };
  for (const auto& [rgb, hsv] : cases) {
    EXPECT_THAT(rgbToHsv(rgb), isNear(hsv));
    EXPECT_THAT(hsvToRgb(hsv), isNear(rgb));
  }
  EXPECT_THAT(hsvToRgb({360, 255, 255}), isNear({255, 0, 255}));
}

}  // namespace
