/*
 * Checks the controllers that move a fighter, set its widths and tie it to the screen. Most cases
 * run a single frame of player 1 and compare positions or fields. The push between the two
 * fighters shows in player 2's position, which no controller here sets.
 */
#include <gtest/gtest.h>

#include "controllers/controller_cases.h"
#include "stage/camera.h"

namespace {

// A player has no parent, so `parent, life` is undefined, just as 1/0 is. Gravity adds its 0.5 to
// the height as well as to the velocity.
TEST(Velocity, AnAxisThatIsAbsentOrUndefinedIsLeftAlone) {
  expectCases(
      [](FightRig& rig) {
        rig.p1().vel = {4, -6};
      },
      [](FightRig& rig) { return show(rig.p1().vel.x, rig.p1().vel.y, rig.p1().pos.y); },
      {{"VelSet; x = 3", "3 -6 0"},
       {"VelSet; x = 1/0; y = 1.5; z = 9", "4 1.5 0"},
       {"VelAdd; x = 1; y = 0.5", "5 -5.5 0"},
       {"VelMul; x = 0.5; y = parent, life", "2 -6 0"},
       {"Gravity", "4 -5.5 0.5"},
       {"Turn", "-4 -6 0"}});
}

// The fighters start at -40 and 40, and reach 15 forward and 10 back.
std::string places(FightRig& rig) { return show(rig.p1().pos.x, rig.p1().pos.y, rig.p2().pos.x); }

// Moving 60 brings player 1 to 20, and the two forward widths of 15 push player 2 to 20 + 30 = 50.
// With x and y in one controller, x moves first, while player 1 is still on the ground. If an
// earlier controller has already lifted it, nobody is pushed.
TEST(Position, EachAxisMovesAndThenPushes) {
  expectCases(places, {{"PosAdd; x = 10; y = -5", "-30 -5 40"},
                       {"Turn | PosAdd; x = 10", "-50 0 40"},
                       {"PosAdd; x = 60; y = -100", "20 -100 50"},
                       {"PosAdd; y = -100 | PosAdd; x = 60", "20 -100 40"},
                       {"PosSet; x = 20; y = -100 | PosSet; x = 1/0; y = 1/0", "20 -100 50"},
                       {"PosSet; y = -100 | PosSet; x = 20 | PosSet; y = 0", "20 0 50"}});
}

TEST(Position, PosSetCountsFromTheCentreOfTheView) {
  FightRig rig(stateOf(kStateIntro, "PosSet; x = -30"));
  getCamera().x = 25;
  // Player 1 is updated alone, so that no other part of a frame comes between setting the camera
  // and reading the position: 25 - 30 = -5.
  rig.p1().update(1);
  EXPECT_EQ(rig.p1().pos.x, -5);
}

// The given width of 30 takes the place of the usual 15, so player 2 ends at 20 + 30 + 15 = 65.
TEST(Body, WidthAndPlayerPushDecideThePush) {
  expectCases(places, {{"PlayerPush; value = 0 | PosAdd; x = 60", "20 0 40"},
                       {"Width; player = 30, 10 | PosAdd; x = 60", "20 0 65"},
                       {"Width; edge = 30, 30 | PosAdd; x = 80", "40 0 40"},
                       {"PlayerPush", "-40 0 40 stop"}});
}

// An empty second value counts as 0.
TEST(Body, ValueWinsOverThePlayerWidths) {
  expectCases(
      [](FightRig& rig) { return show(rig.p1().frontWidth, rig.p1().backWidth); },
      {{"Width; player = 20.5,", "20.5 0"}, {"Width; value = 5, 6; player = 20, 10", "5 6"}});
}

// The value is cut to an int and then tested against 0, so 256 and -1 mean yes and 0.5 means no.
TEST(Body, ScreenBoundFreesByDefault) {
  expectCases(
      [](FightRig& rig) {
        const gmChara& self = rig.p1();
        return show(self.isBoundToScreen(), self.sysVar[gmChara::kScreenBoundSysVar],
                    self.moveCameraX, self.moveCameraY);
      },
      {{"ScreenBound", "0 0 0 0"},
       {"ScreenBound; value = 256; movecamera = 1, 0", "1 1 1 0"},
       {"ScreenBound; value = 0.5; movecamera = 0, -1", "0 0 0 1"}});
}

// Freezing is the default, for an undefined value too. 0.9 is cut to 0 and releases the position
// again.
TEST(PosFreeze, SetsItsSystemVariable) {
  expectCases([](FightRig& rig) { return show(rig.p1().sysVar[gmChara::kPosFreezeSysVar]); },
              {{"PosFreeze", "1"},
               {"PosFreeze; value = 1/0", "1"},
               {"PosFreeze; value = -3", "1"},
               {"PosFreeze | PosFreeze; value = 0.9", "0"}});
}

}  // namespace
