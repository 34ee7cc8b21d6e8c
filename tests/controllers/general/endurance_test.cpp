/*
 * Puts numbers from the edges of the float range into the general controllers and runs both
 * fighters on them, then measures that a state of everyday controllers allocates nothing once it
 * has been running. Each list becomes one state text that reads its number from the fighter's own
 * sysfvar(0). The text can thus be reused for all numbers, provided the variable is set after each
 * restart and before the first step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "controllers/general/controller_cases.h"
#include "platform/console.h"
#include "support/allocations.h"
#include "support/pixels.h"

namespace {

/// Each `#` stands for a number.
constexpr const char* kNumericControllers[] = {
    "PosAdd; x = #",
    "PosAdd; y = #",
    "PosSet; x = #; y = #",
    "VelSet; x = #; y = # | PosAdd; x = vel x; y = vel y | Gravity",
    "Width; value = #, # | PosAdd; x = 1",
    "Offset; x = #; y = #",
    "AngleDraw; value = #",
    "AngleDraw; scale = #, 1",
    "AngleDraw; value = 30; scale = #, #",
    "Trans; trans = addalpha; alpha = #, #",
    "SprPriority; value = # | SuperPause; anim = 100; time = 0",
    "ChangeAnim; value = 300; elem = #",
    "AfterImage; trigger1 = time = 0; time = #; framegap = #; timegap = #",
    "AfterImage; trigger1 = time = 0; time = -1; framegap = 1; palcolor = #; palmul = #, #, #",
    "EnvShake; time = 9; ampl = #; phase = 90",
    "EnvShake; time = #; freq = #; phase = #",
    "Pause; time = #; movetime = #",
    "SuperPause; anim = 100; pos = #, #; time = #; movetime = #; poweradd = #; sound = #, #",
    "PosAdd; x = # | PlaySnd; value = 1, 0; pan = # | SndPan; channel = #; abspan = #",
    "PlaySnd; value = 1, 0; channel = #; lowpriority = 1 | StopSnd; channel = #",
    "AttackMulSet; value = # | AttackDist; value = #",
    "DefenceMulSet; value = # | LifeAdd; value = #",
    "VarAdd; var(#) = # | VarRangeSet; value = 1; first = #; last = # | VarRandom; range = #, #",
    R"(DisplayToClipboard; text = "%d %f %x"; params = #, #, #)",
};

/// Has a state use the number in sysfvar(0), with a trail behind it and an attack going.
std::string stateWithNumber(std::string_view controllers) {
  // The trail and the attack come first, so that the number acts on a fighter that is drawn
  // several times over and is busy hitting.
  std::string text =
      "AfterImage; trigger1 = time = 0; time = -1; framegap = 1; length = 2"
      " | ChangeAnim; value = 200 | HitDef; attr = S, NA; damage = 5 | ";
  // Both arms must give a string, so the single character is made into one. The braces build it
  // from that character alone.
  for (const char c : controllers) text += c == '#' ? "sysfvar(0)" : std::string{c};
  return stateOf(190, text);
}

TEST(ExtremeNumbers, AreSurvivedByTheFramesThatFollow) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // The conversion to int is tried on both sides: 2147483520 is the last float that fits below
  // 2^31, and -0x1p31 is the lowest int. 3e38 is close to the largest float, so doubling it
  // overflows.
  constexpr float kNumbers[] = {kInfinity, -kInfinity, NAN,     3e38F,  -3e38F, 2147483520.0F,
                                -0x1p31F,  70000.0F,   -700.0F, 1e-40F, 0.0F};
  const console::Capture messages;
  for (const char* controllers : kNumericControllers) {
    const std::string states = stateWithNumber(controllers);
    // The reflection makes the stage draw the fighters a second time, which gives the numbers one
    // more path through the drawing code.
    FightRig rig({.p1 = {.states = states},
                  .p2 = {.states = states},
                  .stage = "[Reflection]\nintensity = 100\n"});
    for (const float number : kNumbers) {
      SCOPED_TRACE(show(controllers, "with", number));
      rig.restart();
      // Each fighter reads its own variable, so player 1 has the extreme number while player 2
      // runs the same state on 1.
      rig.p1().sysFVar[0] = vxParam(number);
      rig.p2().sysFVar[0] = vxParam(1.0F);
      // Later frames work with what the first one left behind, such as a velocity, a pause or a
      // trail.
      for (int frame = 0; frame < 4; ++frame) {
        rig.step();
        rig.draw();
      }
      for (const gmChara* fighter : rig.fight().players) {
        // Both limits are checked for both fighters, since damage and healing can each overflow.
        EXPECT_TRUE(fighter->life >= 0 && fighter->life <= fighter->lifeMax);
      }
    }
  }
}

TEST(EverydayControllers, AllocateNothing) {
  FightRig rig(
      stateOf(190,
              "VelSet; x = 0.1 | PosAdd; x = vel x | Width; value = 5, 5 | AngleDraw; value = time"
              " | Trans; trans = add | ChangeAnim; value = 300; elem = 2 | AfterImage; time = 9"
              " | VarAdd; var(0) = 1 | VarRandom; v = 1 | PowerAdd; value = 1 | EnvShake"
              R"( | DisplayToClipboard; text = "%f is too long for a short string"; params = time)"
              R"( | AppendToClipboard; text = "and so is this, at tick %d"; params = time)"));
  // Three frames of running in come before the count is taken, so a buffer that is filled once and
  // then reused does not fail the test.
  rig.step(3);
  const size_t before = allocationCount();
  rig.step(20);
  // The two clipboard texts are longer than a string usually holds without the heap, so a
  // temporary string for either would show up here.
  EXPECT_EQ(allocationCount(), before);
  // One for each of the 3 + 20 frames, which proves that the state was not cut short.
  EXPECT_EQ(rig.p1().var[0], vxParam(23));
}

}  // namespace
