/*
 * Checks what characters, their shadows, reflections and after-images leave on the screen, mostly
 * by reading single pixels at known columns and rows. A rig supplies two fighters with plain
 * blocks for bodies; a test changes a character's fields, draws either it alone on white or the
 * whole fight, and then samples. World x is 0 at the screen's centre, so a position is a column
 * less `kScreenCentreX`. Colours that went through a blend are compared with some tolerance, as
 * the 16-bit screen keeps few bits of each channel.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "graphics/render_state.h"
#include "graphics/screen.h"
#include "support/fight_rig.h"
#include "support/pixels.h"

namespace {

// Player 1's block covers the rows from 160 to the ground line at 200.
constexpr int kP1Column = 120;
// The two fighters stand 40 to either side of the centre at 160.
constexpr int kP2Column = 200;
constexpr int kBodyRow = 180;
// Below the ground line, where a shadow and a reflection fall; the reflection row lies beyond the
// reach of the rig's default shadow.
constexpr int kShadowRow = 205;
constexpr int kReflectionRow = 230;

uint16_t white() { return rgb(255, 255, 255); }

/// Draws one character alone on a white screen.
void drawOnWhite(gmChara& chara) {
  SDL_FillRect(screenSurface(), nullptr, white());
  chara.draw(nullptr, kBackLayer);
}

/// A pixel's red channel, 0 to 255.
int redAt(int x, int y) {
  Uint8 red, green, blue;
  SDL_GetRGB(pixelAt(x, y), screenSurface()->format, &red, &green, &blue);
  return red;
}

TEST(Drawing, FrameOffsetAndVerticalFlipMoveTheSpriteButNotTheBoxes) {
  FightRig rig({.p2 = {.animations = "[Begin Action 0]\n0,0, 3,4, -1, HV\n"}});
  gmChara& p2 = rig.p2();
  p2.drawOffset = {10, 20};
  p2.updateTransform();
  // Player 2 stands at 40 and faces left, so the offset of 10 takes it to 30. The H flip undoes
  // the mirroring of the facing, and point 1 lands on 31. Vertically it is 200 + 20 + 1.
  EXPECT_EQ(matTransformPoint(p2.clsnMatrix, {1, 1, 1}), (sVECTOR{31, 221, 1}));
  // The frame's own offset of 3,4 follows the facing too, giving 30 - 3 + 1 = 28. The V flip turns
  // point 1 into -1, giving 220 + 4 - 1 = 223.
  EXPECT_EQ(matTransformPoint(p2.drawMatrix, {1, 1, 1}), (sVECTOR{28, 223, 1}));
}

TEST(Drawing, TheShadowFadesWithHeight) {
  struct Row {
    float y;
    std::array<float, 2> fadeRange;
    int red;
  };
  FightRig rig;
  rig.step();
  // The red is that of the white floor under the shadow: 255 means no shadow and 0 a black one.
  // The last range has equal ends and so no span to divide by, yet it must still give a finite
  // shade.
  for (const Row& row : std::initializer_list<Row>{{0, {100, 200}, 128},
                                                   {-10, {190, 230}, 64},
                                                   {0, {300, 400}, 0},
                                                   {0, {0, 10}, 255},
                                                   {0, {50, 50}, 128}}) {
    rig.p1().pos.y = row.y;
    rig.p1().fadeRange = row.fadeRange;
    drawOnWhite(rig.p1());
    EXPECT_NEAR(redAt(kP1Column, kShadowRow), row.red, 8);
    EXPECT_EQ(pixelAt(kP1Column, kReflectionRow), white());
  }
}

TEST(Drawing, SpecialFlagsHideTheShadowOrEverything) {
  FightRig rig({.stage = "[Reflection]\nintensity = 64\n[Shadow]\nyscale = 2\n"});
  rig.step();
  gmChara& p1 = rig.p1();
  // Half height leaves the body on rows 180 to 200 and its reflection on 200 to 220. The stage
  // doubles the shadow's height, so that reaches 240 and is alone at row 230.
  p1.angleDraw = {.on = true, .yscale = 0.5f};
  const auto shown = [&] {
    drawOnWhite(p1);
    return std::array{pixelAt(kP1Column, 190) != white(), pixelAt(kP1Column, 210) != white(),
                      pixelAt(kP1Column, 230) != white()};
  };

  // The body, its reflection, and the shadow that reaches beyond that.
  EXPECT_EQ(shown(), (std::array{true, true, true}));
  p1.assertSpecialFlags = kAssertNoShadow;
  EXPECT_EQ(shown(), (std::array{true, true, false}));
  p1.assertSpecialFlags = kAssertInvisible;
  EXPECT_EQ(shown(), (std::array{false, false, false}));
  p1.assertSpecialFlags = 0;
  // The global flag works on player 1 although it is player 2 who asserts it.
  rig.p2().assertSpecialFlags = kAssertGlobalNoShadow;
  EXPECT_EQ(shown(), (std::array{true, true, false}));
}

TEST(Drawing, ASuperPauseDarkensAllButTheFamilyThatStartedIt) {
  FightRig rig;
  gmChara& helper = rig.spawnHelper(rig.p1());
  // The helper starts the pause and not player 1, so a bright player 1 shows that the whole family
  // is spared.
  rig.fight().setPause(helper, PauseKind::SuperPause, 10, true);
  rig.step();
  rig.draw();
  EXPECT_EQ(pixelAt(kP1Column, kBodyRow), pixelOfIndex(kRigBody));
  EXPECT_EQ(pixelAt(kScreenCentreX, kBodyRow), pixelOfIndex(kRigBody));
  EXPECT_NE(pixelAt(kP2Column, kBodyRow), pixelOfIndex(kRigBody));
  EXPECT_EQ(getTint().multiplier, 128);
}

TEST(Drawing, TransReplacesTheFramesBlendForOneFrame) {
  FightRig rig;
  rig.step();
  // Nothing of the sprite and 128/256 of the white behind it leave a red of about 128.
  rig.p1().setTrans(BLEND_ADD, 0, 128);
  drawOnWhite(rig.p1());
  EXPECT_NEAR(redAt(kP1Column, kBodyRow), 128, 8);
  rig.step();
  drawOnWhite(rig.p1());
  EXPECT_EQ(pixelAt(kP1Column, kBodyRow), pixelOfIndex(kRigBody));
}

TEST(AfterImages, PalettesAreRecolouredOnceAndFadedByEveryDraw) {
  const auto channels = [](const Palette& palette) {
    return std::array<int, 3>{palette[255].r, palette[255].g, palette[255].b};
  };
  Palette source{};
  source[255] = {200, 100, 250, 0};

  gmAfterImageSettings settings{.palBright = {30, -300, 30}, .palContrast = {120, 120, 256}};
  // Brightness is added before the contrast scales: (200 + 30) * 120 / 256 = 107. A green of 100 -
  // 300 stops at 0, and a blue of 280 at 255.
  EXPECT_EQ(channels(buildAfterImagePalette(settings, source)), (std::array{107, 0, 255}));

  settings = {.palColor = 0,
              .palInvertAll = true,
              .palBright = {},
              .palContrast = {256, 256, 256},
              .palPostBright = {0, 1, 2},
              .palMul = {1e30f, 0.65f, NAN}};
  // Without colour the grey is the brightest channel, 250, which inverts to 5; the brightness
  // added last then makes 5, 6 and 7.
  EXPECT_EQ(channels(buildAfterImagePalette(settings, source)), (std::array{5, 6, 7}));

  fadeAfterImagePalette(settings, source);
  // The fade changes the palette in place. A huge factor saturates at 255, and NaN ends as 0
  // instead of reaching the conversion to an integer.
  EXPECT_EQ(channels(source), (std::array{255, 71, 0}));
}

/// Gives player 1 a trail of solid red samples that halve with every draw, and steps it through ten
/// places 25 pixels apart. Returns the red at each place, the current one last.
std::array<int, 10> walkWithTrail(FightRig& rig, int length, int timeGap, int frameGap) {
  gmChara& p1 = rig.p1();
  // Player 2 stands at column 200, between the places at 190 and 215, and would cover the trail.
  rig.p2().assertSpecialFlags = kAssertInvisible;
  // Drops the samples of an earlier walk on the same rig.
  p1.resetAfterImage();
  p1.afterImage = {.time = -1,
                   .length = length,
                   .palContrast = {},
                   .palPostBright = {255, 0, 0},
                   .palAdd = {},
                   .palMul = {0.5f, 0, 0},
                   .timeGap = timeGap,
                   .frameGap = frameGap};
  std::array<int, 10> reds{};
  const auto columnOf = [](size_t place) { return 40 + 25 * static_cast<int>(place); };
  for (size_t place = 0; place < reds.size(); ++place) {
    p1.pos.x = static_cast<float>(columnOf(place) - kScreenCentreX);
    p1.update(1);
  }
  rig.draw();
  EXPECT_EQ(pixelAt(columnOf(9), kBodyRow), pixelOfIndex(kRigBody)) << "its own colours are back";
  // The first draw shows a sample at its full 255, so the division gives 1 where there is one and
  // 0 on the black background.
  for (size_t place = 0; place < 9; ++place) reds[place] = redAt(columnOf(place), kBodyRow) / 128;
  return reds;
}

TEST(AfterImages, TheTrailShowsEveryNthSampleBack) {
  using Places = std::array<int, 10>;
  FightRig rig;
  rig.step();
  // The lit places lie as far apart as the gaps say: a frame gap of 2 lights 7, 5 and 3, and a
  // time gap of 3 lights 8 and 5.
  EXPECT_EQ(walkWithTrail(rig, 4, 1, 2), (Places{0, 0, 0, 1, 0, 1, 0, 1, 0, 0}));
  EXPECT_EQ(walkWithTrail(rig, 1, 3, 1), (Places{0, 0, 0, 0, 0, 1, 0, 0, 1, 0}));
  EXPECT_EQ(walkWithTrail(rig, 60, 1, INT_MAX), Places{});
  EXPECT_EQ(walkWithTrail(rig, 60, 1, 513), (Places{0, 0, 0, 0, 0, 0, 0, 0, 1, 0}));

  rig.draw();
  // Column 240 is place 8, the sample lit in the last walk; its second draw shows 255 halved.
  EXPECT_NEAR(redAt(240, kBodyRow), 127, 8);
}

TEST(AfterImages, EachSampleTakesTheColoursInForceWhenItIsTaken) {
  FightRig rig;
  rig.step();
  gmChara& p1 = rig.p1();
  rig.p2().assertSpecialFlags = kAssertInvisible;
  p1.afterImage = {
      .time = -1, .length = 3, .palContrast = {}, .palAdd = {}, .palMul = {1, 1, 1}, .frameGap = 1};
  const auto columnOf = [](int place) { return 30 + 70 * place; };
  for (int place = 0; place < 4; ++place) {
    // The update at place 1 samples place 0 while the red is still 255; the update at place 2
    // samples place 1, by then with 128.
    p1.afterImage.palPostBright = {place < 2 ? 255 : 128, 0, 0};
    p1.pos.x = static_cast<float>(columnOf(place) - kScreenCentreX);
    p1.update(1);
  }
  rig.draw();
  // A sample shows where the character was drawn last.
  EXPECT_NEAR(redAt(columnOf(0), kBodyRow), 255, 8);
  EXPECT_NEAR(redAt(columnOf(1), kBodyRow), 128, 8);
}

TEST(Drawing, SurvivesAnyNumberThatAScriptCanStore) {
  FightRig rig({.stage = "[Reflection]\nintensity = -2147483648\n"});
  gmChara& p1 = rig.p1();
  p1.afterImage = {.time = -1, .frameGap = 1};
  // One step more than the ring holds, so that the trail has wrapped round before the odd values
  // arrive.
  rig.step(AfterImageTrail::kRingSize + 1);
  for (const float value : {NAN, INFINITY, -1e30f}) {
    p1.pos = {value, value, 1};
    // This value has no positive counterpart in an int, so negating it would overflow. Player 2 is
    // bound to player 1 and takes over the facing unchanged.
    p1.facing = INT_MIN;
    rig.p2().bindTo(&p1, 1, {value, 0}, -1);
    rig.step(2);
    p1.angleDraw = {true, value, value, value};
    rig.draw();
    EXPECT_EQ(rig.p2().facing, INT_MIN);
  }
}

}  // namespace
