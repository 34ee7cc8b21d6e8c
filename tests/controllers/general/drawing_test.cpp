/*
 * Checks the controllers that change how a character is drawn: angle, offset, scale, blend,
 * priority and trail. Most cases run one frame through `expectCases` and read the fields that the
 * controller sets. Where the fields alone would not show the effect, the frame is drawn and single
 * pixels are read back. The rig's plain body colour and its known place on the screen make those
 * pixels predictable.
 */
#include <gtest/gtest.h>

#include "controllers/controller_cases.h"
#include "stage/camera.h"
#include "support/pixels.h"

namespace {

TEST(Angle, OnlyAngleAddAndAngleDrawTakeDegrees) {
  expectCases(
      [](FightRig& rig) {
        const AngleDraw& draw = rig.p1().angleDraw;
        return show(draw.on, draw.angle, draw.xscale, draw.yscale);
      },
      {{"AngleSet; value = 90", "0 90 1 1"},
       {"AngleSet; value = 1 | AngleAdd; value = 180 | AngleDraw", "1 4.14159 1 1"},
       {"AngleAdd; value = 45 | AngleMul; value = 2 | AngleMul | AngleSet", "0 1.5708 1 1"},
       {"AngleDraw; value = -90; scale = 2, 0.5", "1 -1.5708 2 0.5"},
       {"AngleSet; value = 1 | AngleDraw; value = 1/0", "1 0 1 1"}});
}

TEST(Drawing, OffsetAndScaleMoveThePicture) {
  // The first and last column of player 1's body, 30 above the ground. It stands on x 120.
  const auto columns = [](FightRig& rig) {
    rig.draw();
    std::vector<int> covered;
    // The left half of the screen is enough for player 1, and leaves out player 2, who starts to
    // the right of the centre.
    for (int x = 0; x < 160; ++x) {
      if (pixelAt(x, 170) == pixelOfIndex(kRigBody)) covered.push_back(x);
    }
    return covered.empty() ? "none" : show(covered.front(), covered.back());
  };
  // The body is 20 wide, 10 to the left of x 120 and 9 to the right of it. Doubled about that
  // point, it covers 100 to 139. The undefined offset takes the picture back to where it was.
  expectCases(columns, {{"Null", "110 129"},
                        {"Offset; x = 10; y = 5", "120 139"},
                        {"Offset; x = 10 | Offset; x = 1/0", "110 129"},
                        {"Offset; y = 20", "none"},
                        {"AngleDraw; scale = 2, 1", "100 139"}});
}

// Only `addalpha` heeds the alpha values, and it clamps them, so 300, -5 becomes 255, 0. Without a
// `trans` word nothing is set, and `default` leaves the earlier `sub` in force.
TEST(Trans, TheWordChoosesTheBlend) {
  expectCases(
      [](FightRig& rig) {
        const gmChara& self = rig.p1();
        return show(self.transTime, self.transMode, self.transSource, self.transDest);
      },
      {{"Trans; alpha = 1, 2", "0 0 0 0"},
       {"Trans; trans = none", show(1, BLEND_COPY, 0, 0)},
       {"Trans; trans = add; alpha = 1, 2", show(1, BLEND_ADD, 255, 255)},
       {"Trans; trans = add1", show(1, BLEND_ADD, 255, 128)},
       {"Trans; trans = addalpha", show(1, BLEND_ADD, 128, 128)},
       {"Trans; trans = addalpha; alpha = 300, -5", show(1, BLEND_ADD, 255, 0)},
       {"Trans; trans = sub | Trans; trans = default", show(1, BLEND_SUB, 255, 255)}});
}

// The band's middle is 0x10100, to which the value is added: -1 gives 0x100FF and 2 gives 0x10102.
// Without a value the priority stays and the state stops.
TEST(SprPriority, StaysInTheCharactersBand) {
  expectCases([](FightRig& rig) { return show(rig.p1().getPriority()); },
              {{"SprPriority; value = -1", show(0x100FF)},
               {"SprPriority; value = 2 | SprPriority", show(0x10102, "stop")}});
}

void startTrail(FightRig& rig) { rig.p1().afterImage = {.time = 50, .length = 7}; }

// A length may be 0 to 60. Beyond that, the trail from `startTrail` keeps its length of 7 and goes
// on counting, from 50 to 49 in this frame. Times below -1 become -1, gaps below 1 become 1, and
// 2.7 is cut to 2.
TEST(AfterImage, ABadLengthLeavesTheRunningTrailAlone) {
  expectCases(startTrail,
              [](FightRig& rig) {
                const gmAfterImageSettings& trail = rig.p1().afterImage;
                return show(trail.time, trail.length, trail.timeGap, trail.frameGap);
              },
              {{"AfterImage", "1 20 1 4"},
               {"AfterImage; time = -5; length = 60; timegap = 2.7; framegap = 0", "-1 60 2 1"},
               {"AfterImage; time = 0; length = 0; timegap = -3; framegap = 1000", "0 0 1 1000"},
               {"AfterImage; length = 61", "49 7 1 4 stop"},
               {"AfterImage; length = -1", "49 7 1 4 stop"},
               {"AfterImage; length = 1/0", "49 7 1 4 stop"}});
}

// The upper limit is 256 for the colour and the contrast but 255 for the added and bright values.
// The multipliers are not clamped, so -1.5 stays.
TEST(AfterImage, ColoursAreClampedAndTheWordChoosesTheBlend) {
  FightRig rig(stateOf(kStateIntro,
                       "AfterImage; palcolor = 300; palinvertall = 2; palbright = 999, 10, -1;"
                       "palcontrast = 300, 0, -4; palpostbright = 1, 256, 3; paladd = -1, 5, 256;"
                       "palmul = -1.5, 2, 0.5; trans = add1"));
  rig.step();
  const gmAfterImageSettings& trail = rig.p1().afterImage;
  EXPECT_EQ(show(trail.palColor, trail.palInvertAll), "256 1");
  EXPECT_EQ(trail.palBright, (std::array{255, 10, 0}));
  EXPECT_EQ(trail.palContrast, (std::array{256, 0, 0}));
  EXPECT_EQ(trail.palPostBright, (std::array{1, 255, 3}));
  EXPECT_EQ(trail.palAdd, (std::array{0, 5, 255}));
  EXPECT_EQ(trail.palMul, (std::array{-1.5f, 2.0f, 0.5f}));
  EXPECT_EQ(show(trail.blendMode, trail.alphaSource, trail.alphaDest), show(BLEND_ADD, 255, 128));
}

TEST(AfterImage, TheTrailShowsBehindTheCharacterUntilItIsStartedAnew) {
  FightRig rig(stateOf(kStateIntro,
                       "PosAdd; x = -30 | AfterImage; trigger1 = time = 0; trigger2 = time = 3;"
                       "time = -1; framegap = 1"));
  rig.step(3);
  rig.draw();
  // The screen's centre is x 160, and the character moves 30 to the left each frame, so adding 30
  // gives the spot where it stood a frame ago. The body reaches only 9 to its right, so what shows
  // there must be the trail.
  const int whereItWas = 160 + static_cast<int>(rig.p1().pos.x - getCamera().x) + 30;
  EXPECT_NE(pixelAt(whereItWas, 170), 0);
  // This is the frame at time 3, in which the second trigger starts the trail again. The old
  // pictures have to be gone from it.
  rig.step();
  rig.draw();
  EXPECT_EQ(pixelAt(whereItWas, 170), 0);
}

// `time` wins over `value`, and -8 is raised to 1. A trail whose time is 0 is not running, so it
// stays at 0.
TEST(AfterImageTime, ChangesARunningTrailButStartsNone) {
  expectCases(startTrail, [](FightRig& rig) { return show(rig.p1().afterImage.time); },
              {{"AfterImageTime; time = 5; value = 9", "5"},
               {"AfterImageTime; value = 9", "9"},
               {"AfterImageTime; time = -8", "1"},
               {"AfterImage; time = 0 | AfterImageTime; time = 30", "0"}});
}

}  // namespace
