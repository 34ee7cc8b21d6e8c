/*
 * Places two fighters, lets pushApart() act for player 1 and checks where player 2 ends up. The
 * result must be true exactly when the other was moved.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/fight_rig.h"

// The bodies reach 15 to the front and 10 to the back; player 1 faces right and player 2 left.
TEST(PushApart, MovesTheOtherFighterOutOfTheMoversBody) {
  // Facing fronts need 15 + 15 = 30 between them, backs 10 + 10 = 20. The screen ends at -160 and
  // 160, so at the right edge a back of 10 stops at 150 and not at 170. A front of 400 cannot fit;
  // the left edge wins, giving -160 + 400 = 240. An overlap of 0.005 is ignored, and a back of -15
  // cancels the front.
  const struct {
    const char* title;
    float moverX, otherX, expectedX;
    void (*prepare)(gmChara& mover, gmChara& other) = [](gmChara&, gmChara&) {};
  } cases[] = {
      {"front to front", 0, 20, 30},
      {"back to back", 0, -5, -20},
      {"at the same x", 0, 0, -20},
      {"barely touching", 0, 29.995f, 29.995f},
      {"at the right edge", 140, 145, 150},
      {"at the left edge", -135, -140, -145},
      {"off the screen", 140, 145, 170,
       [](gmChara&, gmChara& other) { other.setScreenBound(false, true, true); }},
      {"wider than the screen", 0, 20, 240,
       [](gmChara&, gmChara& other) { other.frontWidth = 400; }},
      {"just within reach", 0, 20, 30, [](gmChara& mover, gmChara&) { mover.pos.y = -31.9f; }},
      {"jumping over", 0, 20, 20, [](gmChara& mover, gmChara&) { mover.pos.y = -32; }},
      {"mover not pushing", 0, 20, 20, [](gmChara& mover, gmChara&) { mover.playerPush = false; }},
      {"other not pushing", 0, 20, 20, [](gmChara&, gmChara& other) { other.playerPush = false; }},
      {"without a body", 0, 20, 20, [](gmChara&, gmChara& other) { other.backWidth = -15; }},
      {"mover nowhere", NAN, 20, 20},
  };
  for (const auto& test : cases) {
    FightRig rig;
    rig.p1().pos.x = test.moverX;
    rig.p2().pos.x = test.otherX;
    test.prepare(rig.p1(), rig.p2());
    EXPECT_EQ(rig.fight().pushApart(rig.p1()), test.expectedX != test.otherX) << test.title;
    EXPECT_EQ(rig.p2().pos.x, test.expectedX) << test.title;
  }
}

TEST(PushApart, HelpersNeitherPushNorArePushed) {
  FightRig rig;
  gmChara& helper = rig.spawnHelper(rig.p1());
  rig.step();
  // Full overlap, so only being a helper can explain that neither moves the other.
  helper.pos.x = rig.p2().pos.x;
  EXPECT_FALSE(rig.fight().pushApart(helper));
  EXPECT_FALSE(rig.fight().pushApart(rig.p2()));
}
