/*
 * Tests the controllers with which player 1 acts on characters it has hit, its targets. A target
 * is an entry of hit id and character, so one character can be listed more than once, and some
 * tests add such entries by hand. In most of them move 0 lands first to create the target with id
 * 5, and move 1 then runs the controllers under test. What they did is read from player 2, or from
 * player 1 where it binds itself to the target.
 */
#include <gtest/gtest.h>

#include "controllers/combat/combat_rig.h"
#include "support/allocations.h"

namespace {

const std::string kGrab = "HitDef @0; attr = S, NT; id = 5; sparkno = -1";

/// Player 1 has hit player 2 with id 5. Its move 1 is `controllers`.
struct HoldRig : CombatRig {
  explicit HoldRig(const std::string& controllers, const FightSetup& setup = {})
      : CombatRig({kGrab, controllers}, setup) {
    land(0);
  }
};

TEST(Targets, AThrowBindsSteersHurtsAndLetsGo) {
  // State 820 belongs to player 1, and player 2 runs it while thrown. The variable shows that it
  // really ran there, and SelfState then sends player 2 back to its own state 0.
  const std::string thrown = hitStateOf(820, "VarSet @0; var(3) = 77 | SelfState @5; value = 0");
  CombatRig rig({"HitDef @0; attr = S, NT; p1stateno = 1001",
                 "TargetBind @0; time = 3; pos = 30, -20 | PosAdd; x = -5"
                 " | TargetState @1; value = 820 | TargetLifeAdd @4; value = -70 | TargetDrop @4"},
                {.p1 = {.states = thrown}});
  rig.land(0);
  rig.step();
  EXPECT_EQ(rig.p2().stateNo, 820);
  EXPECT_EQ(rig.p2().var[3], vxParam(77));
  // Player 2 acts first, so it follows one step behind.
  EXPECT_EQ(rig.p2().pos, (sVECTOR{-20, -20, 1}));

  // The bind of 3 frames has run out, so player 2 stays at -20 although player 1 keeps moving.
  rig.step(8);
  EXPECT_EQ(rig.p2().pos.x, -20);
  EXPECT_EQ(rig.p2().life, 930);
  EXPECT_EQ(rig.p2().stateNo, 0);
  EXPECT_TRUE(rig.p2().isInOwnStates());
  EXPECT_EQ(rig.fight().countTargets(rig.p1(), kAnyId), 0);
}

TEST(Targets, LifeIsScaledByFallDefenceAndKeptInBounds) {
  for (const auto& [params, life] :
       std::vector<std::pair<std::string, int>>{{"value = -100", 434},
                                                {"value = -100; absolute = 1", 400},
                                                {"value = -900; kill = 0", 1},
                                                {"value = -900", 0},
                                                {"value = 2147483647; absolute = 1", 1000},
                                                {"value = 100000.0 * 100000", 1000},
                                                {"value = -3; id = 5", 498},
                                                {"value = -3; id = -7", 498},
                                                {"value = -3; id = 4", 500},
                                                {"value = -3; id = 1/0", 500}}) {
    // The constant of 50 divides damage by 1.5: -100 costs 66, leaving 434, and -3 costs 2.
    // absolute = 1 skips the division. A negative id matches whatever the hit's id was, but 1/0
    // matches no target here.
    HoldRig rig("TargetLifeAdd @0; " + params, {.p2 = {.constants = "fall.defence_up = 50\n"}});
    rig.p2().life = 500;
    rig.play(1);
    EXPECT_EQ(rig.p2().life, life) << params;
  }
}

TEST(Targets, PowerStaysInBounds) {
  HoldRig rig(
      "TargetPowerAdd @0; value = -100 | TargetPowerAdd @1; value = 2147483647"
      " | TargetPowerAdd @2; value = -5000");
  rig.p1().requestedStateNo = CombatRig::kFirstMove + 1;
  // Power starts at its maximum of 3000. The first frame takes 100, the second adds a huge number
  // and stops at 3000, and the third stops at 0.
  for (const int power : {2900, 3000, 0}) {
    rig.step();
    EXPECT_EQ(rig.p2().power, power);
  }
}

TEST(Targets, OneThatWasHitTwiceIsPushedTwiceButTurnedOnce) {
  struct Row {
    std::string controller;
    sVECTOR vel;
    int facing;
  };
  for (const Row& row :
       {Row{"TargetVelAdd @0; x = 1; y = 2", {12, 24}, -1},
        {"TargetVelSet @0; x = 1/0; y = 2", {10, 2}, -1},
        {"TargetFacing @0; value = 1", {-10, 20}, 1},
        {"TargetFacing @0; value = -1", {10, 20}, -1},
        {"TargetFacing @0; value = 0", {10, 20}, -1},
        {"TargetFacing @0; value = 1 | TargetFacing @0; value = -2", {10, 20}, -1}}) {
    HoldRig rig(row.controller);
    // Player 2 is now listed twice. TargetVelAdd acts per entry, so x is 10 + 1 + 1 = 12.
    // TargetFacing sets a direction relative to player 1, so the second entry finds player 2
    // already turned and does not turn it back. A turn also mirrors the x velocity.
    rig.p1().hitState.targets.push_back({5, &rig.p2()});
    rig.p2().vel = {10, 20};
    rig.play(1);
    EXPECT_EQ(rig.p2().vel, row.vel) << row.controller;
    EXPECT_EQ(rig.p2().facing, row.facing) << row.controller;
  }
}

TEST(Targets, DroppingKeepsOnlyTheExcludedId) {
  for (const auto& [params, left] :
       std::vector<std::pair<std::string, int>>{{"excludeid = -9; keepone = 0", 0},
                                                {"excludeid = 5", 1},
                                                {"excludeid = 5; keepone = 0", 2}}) {
    HoldRig rig("TargetDrop @0; " + params);
    // With the entry from the rig the list is 5, 6, 5. Excluding 5 drops the 6, and keepone, which
    // is on by default, also reduces the two remaining entries to one.
    for (const int id : {6, 5}) rig.p1().hitState.targets.push_back({id, &rig.p2()});
    rig.play(1);
    EXPECT_EQ(rig.fight().countTargets(rig.p1(), kAnyId), left) << params;
  }
}

TEST(Targets, AHelperLendsItsRootsStates) {
  CombatRig rig({"Helper @0; stateno = 1001",
                 kGrab + " | TargetState @1; value = 1002 | DestroySelf @1",
                 "VarSet @0; var(0) = 1"});
  rig.play(0);
  rig.step(2);
  // The helper that sent player 2 into state 1002 has destroyed itself by now. The state's owner
  // is therefore the root, which is still in the fight.
  EXPECT_EQ(rig.p2().stateOwner.live(), &rig.p1());
  EXPECT_EQ(rig.p2().var[0], vxParam(1));
}

TEST(Targets, OneThatHasLeftTheFightIsNeverTouched) {
  CombatRig rig(
      {"BindToTarget | TargetBind | TargetFacing; value = -1"
       " | TargetLifeAdd; value = -1 | TargetPowerAdd; value = -1"
       " | TargetState; value = -1 | TargetVelAdd; x = 1 | TargetVelSet; x = 1"});
  gmChara& helper = rig.spawnHelper(rig.p2());
  rig.p1().hitState.targets.push_back({0, &helper});
  // The helper leaves the fight after it was entered as a target, so the controllers in move 0
  // meet an entry whose character is gone.
  helper.finish();
  rig.step();
  rig.play(0);
  EXPECT_FALSE(rig.p1().bindPartner.isSet());
  EXPECT_EQ(rig.p1().pos.x, -40);
}

TEST(Targets, HoldingOneAndSteeringAnExplodAllocatesNothing) {
  HoldRig rig("Explod @0; anim = 0 | TargetBind; pos = 40, 0 | ModifyExplod; scale = 2, 2");
  rig.play(1);
  // Counting starts after the first frame of the move, in which the explod is made. The ten frames
  // that follow only bind and modify.
  const size_t before = allocationCount();
  rig.step(10);
  EXPECT_EQ(allocationCount(), before);
}

TEST(BindToTarget, PlacesAtABodyPointThatIsNotMirrored) {
  for (const auto& [params, pos] :
       std::vector<std::pair<std::string, sVECTOR>>{{"pos = 30, -1", {10, -1, 1}},
                                                    {"pos = 30, -1, Mid", {5, -61, 1}},
                                                    {"pos = 0, 0, Head; id = 5", {47, -90, 1}},
                                                    {"id = 1/0", {40, 0, 1}},
                                                    {"id = 2", {-40, 0, 1}}}) {
    // Player 2 faces left at 40. The pos offset is mirrored, 40 - 30 = 10, but the body point is
    // added as it stands: 40 - 5 - 30 = 5. Unlike in TargetLifeAdd, an id of 1/0 still finds the
    // target, while the unmatched id 2 leaves player 1 at -40.
    HoldRig rig("BindToTarget @0; " + params,
                {.p2 = {.constants = "mid.pos = -5, -60\nhead.pos = 7, -90\n"}});
    rig.play(1);
    EXPECT_EQ(rig.p1().pos, pos) << params;
  }
}

}  // namespace
