/*
 * Checks how helpers are created, named and limited, and how they are bound to their parent or
 * root. A helper runs its first state in the frame of its making, so one call of play can create a
 * whole chain, with each helper's state making the next. State numbers from 1001 upwards are the
 * later moves in the rig's list, which is how a test gives its helpers their behaviour.
 */
#include <gtest/gtest.h>

#include "controllers/combat/combat_rig.h"

namespace {

gmChara& helperOf(CombatRig& rig, int id = kAnyId) {
  gmChara* helper = rig.fight().findHelper(rig.p1(), id);
  // A missing helper ends the test with its id in the message, rather than with a null reference.
  if (!helper) throw std::runtime_error("No helper " + std::to_string(id));
  return *helper;
}

TEST(Helper, IsPlacedByItsPositionType) {
  struct Row {
    const char* type;
    float x;
    float y;
    int facing;
  };
  // The parent faces left at -40, -5 and the enemy right at 40, 0.
  for (const Row& row : {Row{"p1", -70, -25, 1},
                         {"p2", 70, -20, -1},
                         {"front", -190, -25, 1},
                         {"back", 130, -25, 1},
                         {"left", -130, -25, -1},
                         {"right", 190, -25, -1}}) {
    // The offset loses its fractions and becomes 30, -20. For p1, facing left, x is -40 - 30 =
    // -70. Front lies outside the left edge at -160 - 30, while left counts to the right: -160 +
    // 30 = -130. The height starts from the parent's -5 except for p2, which uses the enemy's 0.
    CombatRig rig(
        {std::string("Helper @0; pos = 30.9, -20.9; facing = -1; postype = ") + row.type});
    rig.p1().turn();
    rig.p2().turn();
    rig.p1().pos.y = -5;
    rig.play(0);
    EXPECT_EQ(helperOf(rig).pos, (sVECTOR{row.x, row.y, 1})) << row.type;
    EXPECT_EQ(helperOf(rig).facing, row.facing) << row.type;
  }
}

TEST(Helper, StartsItsStateInTheFrameOfItsMaking) {
  CombatRig rig(
      {"Helper @0; id = 7; name = \"Orb\"; stateno = 1001; keyctrl = 1;"
       "supermovetime = 3; pausemovetime = 4; size.air.back = 1/0;"
       "size.ground.front = 25.5; size.shadowoffset = 6",
       "Helper @0; id = 8"});
  rig.play(0);
  const gmChara& orb = helperOf(rig, 7);
  EXPECT_EQ(orb.name, "Orb");
  EXPECT_EQ(std::tuple(orb.stateNo, orb.prevStateNo, orb.stateTime), std::tuple(1001, 0, 0));
  EXPECT_EQ(std::tuple(orb.keyCtrl, orb.superMoveTime, orb.pauseMoveTime), std::tuple(true, 3, 4));
  // 25.5 is cut to 25, and 1/0 leaves the air size at its default of 8.
  EXPECT_EQ(std::tuple(orb.groundFront, orb.airBack, orb.shadowOffset), std::tuple(25, 8, 6));

  const gmChara& child = helperOf(rig, 8);
  EXPECT_EQ(child.name, "Orb's helper");
  EXPECT_EQ(std::tuple(child.stateNo, child.stateTime, child.keyCtrl), std::tuple(0, 0, false));
  EXPECT_EQ(child.getParent(), &orb);
  EXPECT_EQ(child.getRootChara(), &rig.p1());
}

TEST(Helper, ThatSpawnsItsSuccessorLetsTheFrameEnd) {
  CombatRig rig({"Helper @0; stateno = 1000"});
  rig.play(0);
  // Each new helper makes another within the same frame, so only the limit on helpers brings
  // play(0) to an end.
  EXPECT_EQ(rig.fight().countHelpers(rig.p1(), kAnyId), gmGameTaskGame::kMaxHelpers);
}

TEST(Helper, ANameStopsGrowingAlongAnEndlessChain) {
  CombatRig rig({"Helper @0; stateno = 1000"});
  rig.play(0);
  std::vector<gmChara*> characters;
  rig.fight().collectCharacters(characters);
  EXPECT_EQ(characters.at(3)->name, "Alpha's helper's helper");
  // Entry 200 and the last one share a name, so the text has stopped growing by then.
  EXPECT_EQ(characters.back()->name, characters.at(200)->name);
}

TEST(Binding, AHelperFollowsForItsTime) {
  for (const auto& [time, x] :
       {std::pair{"time = 1/0", -10}, {"time = 3", -8}, {"time = -1", -5}}) {
    CombatRig rig({"Helper @0; stateno = 1001 | PosAdd; trigger1 = time > 0; x = 1",
                   std::string("BindToParent @0; pos = 30, -50; facing = -5; ") + time});
    rig.p2().pos.x = 100;
    rig.play(0);
    rig.step(5);
    // Player 1 goes from -40 to -35 in the five frames. An endless bind ends at -35 + 30 = -5,
    // three frames end at -38 + 30 = -8, and the default single frame at -40 + 30 = -10.
    EXPECT_EQ(helperOf(rig).pos, (sVECTOR{static_cast<float>(x), -50, 1})) << time;
    EXPECT_EQ(helperOf(rig).facing, -1);
  }
}

TEST(Binding, WithoutAPartnerAnEarlierBindGoesOn) {
  // Player 1 has no root to bind to, so it stays at -40. The first helper destroys itself after
  // making the second, whose BindToParent then finds no partner and must leave the endless root
  // bind in place: -60 + 5 = -55.
  CombatRig rig({"Helper @0; stateno = 1001 | BindToRoot @0; pos = 9",
                 "Helper @0; stateno = 1002; pos = 50, 0 | DestroySelf @0",
                 "BindToRoot @0; pos = 5; time = -1 | BindToParent"});
  rig.play(0);
  EXPECT_EQ(rig.p1().pos.x, -40);
  rig.p1().pos.x = -60;
  rig.step();
  EXPECT_EQ(helperOf(rig).pos.x, -55);
}

}  // namespace
