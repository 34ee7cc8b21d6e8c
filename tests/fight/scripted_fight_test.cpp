/*
 * Plays small scripts through a fight one step at a time and checks three limits on what a script
 * may do within a frame or to the camera.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/camera.h"
#include "support/fight_rig.h"

// The explods have no time limit, so they outlast the helpers that made them and count how many
// ran. The chain stops at the helper limit, though each link destroys itself in the same frame.
TEST(ScriptedFight, AHelperThatSpawnsItsSuccessorCannotKeepAFrameFromEnding) {
  FightRig rig(R"(
[Statedef 1000]
[State 1000, successor]
type = Helper
trigger1 = time = 0
stateno = 1000
[State 1000, count]
type = Explod
trigger1 = time = 0
anim = 0
removetime = -1
[State 1000, go]
type = DestroySelf
trigger1 = 1
)");
  rig.spawnHelper(rig.p1(), 1000);
  rig.step();
  std::vector<Explod*> explods;
  rig.fight().collectExplods(rig.p1(), explods, kAnyId);
  EXPECT_EQ(explods.size(), gmGameTaskGame::kMaxHelpers);
  EXPECT_EQ(rig.fight().countHelpers(rig.p1(), kAnyId), 0);
}

// A hit sends player 1 to the other state, whose HitDef is made at once. Were it tried in the same
// pass, one step would cost 20 life instead of 10.
TEST(ScriptedFight, AnAttackMadeDuringTheHitPassWaitsForTheNext) {
  const auto attack = [](int state, int nextState) {
    return "[Statedef " + std::to_string(state) + "]\nmovetype = A\nanim = 200\n" +
           "[State 0]\ntype = HitDef\ntrigger1 = time = 0\nattr = S, NA\ndamage = 10\n" +
           "p1stateno = " + std::to_string(nextState) + "\n";
  };
  FightRig rig(attack(200, 201) + attack(201, 200));
  rig.enterState(rig.p1(), 200);
  for (const int life : {990, 980, 970}) {
    rig.step();
    EXPECT_EQ(rig.p2().life, life);
  }
}

// The later camera position is the middle of the edges: (10000 + 20008) / 2 = 15004. The wide
// stage bound keeps the camera from being clamped first.
TEST(ScriptedFight, WhilePlayer1HoldsTheCameraPlayer2OnlyWidensTheStartingEdges) {
  const auto screenBoundEveryFrame = [](const std::string& moveCamera) {
    return "[Statedef -2]\n[State -2]\ntype = ScreenBound\ntrigger1 = 1\nmovecamera = " +
           moveCamera + "\n";
  };
  FightRig rig({.p1 = {.states = screenBoundEveryFrame("0, 0")},
                .p2 = {.states = screenBoundEveryFrame("1, 1") +
                                 "[Statedef 190]\n[State 190]\ntype = PosSet\ntrigger1 = time = 0\n"
                                 "x = 20000\n",
                       .constants = "ground.front = 10\nground.back = 8\n"},
                .stage = "[Camera]\nboundright = 100000\n"});
  rig.step();
  ASSERT_EQ(rig.p2().pos.x, 20000);
  // Player 2's edges are 19990 and 20008, but the left one stays at its start, 10000.
  for (const float expected : {19898.0f, 15004.0f, 15004.0f}) {
    rig.step();
    EXPECT_EQ(getCamera().x, expected);
  }
}
