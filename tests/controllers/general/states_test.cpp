/*
 * Runs controllers that change a character's state, animation, flags or existence in a simulated
 * fight, and compares what they leave behind. Most tests hand expectCases a probe and a table that
 * pairs shorthand controllers with the text the probe should give. The others build a FightRig
 * from stateOf texts, put a character into a state and inspect it. A closing "stop" in a table
 * marks a case that ends the state's controller list, so its absence is checked too.
 */
#include <gtest/gtest.h>

#include "controllers/controller_cases.h"
#include "support/pixels.h"

namespace {

TEST(ChangeState, AppliesAnimAndCtrlEvenWithoutAState) {
  // Numbers are cut to integers: 120.9 enters state 120 and a ctrl of 0.5 is off, while 256 still
  // counts as on, which a cut to eight bits would lose. Of two value lines the last wins, and 1/0
  // reads as 0. Without a value the state stays 190, though anim and ctrl still apply.
  expectCases(
      [](FightRig& rig) { return show(rig.p1().stateNo, rig.p1().getAnimNo(), rig.p1().ctrl); },
      {{"ChangeState; value = 120; anim = 300; ctrl = 0", "120 300 0 stop"},
       {"ChangeState; value = 120.9; anim = 999", "120 0 1 stop"},
       {"ChangeState; value = 120; value = 150", "150 0 1 stop"},
       {"ChangeState; value = 1/0; ctrl = 1/0", "0 0 0 stop"},
       {"ChangeState; anim = 300; ctrl = 0", "190 300 0 stop"},
       {"SelfState; value = 120; anim = 300", "120 300 1 stop"},
       {"CtrlSet; value = 0.5", "190 0 0"},
       {"CtrlSet; value = 0 | CtrlSet; value = 256", "190 0 1"},
       {"CtrlSet", "190 0 1 stop"}});
}

TEST(SelfState, GivesTheCharacterItsOwnStatesBackEvenWithoutAState) {
  // Both fighters have a state 700, and var(0) tells whose ran: 1 for the character's own, 2 for
  // the state owner's.
  FightRig rig(stateOf(700, "VarSet; var(0) = 1"), stateOf(700, "VarSet; var(0) = 2") +
                                                       stateOf(701, "SelfState; value = 700") +
                                                       stateOf(702, "SelfState"));
  gmChara& thrown = rig.p1();
  thrown.setStateOwner(&rig.p2());
  rig.enterState(thrown, 701);
  EXPECT_EQ(show(thrown.stateNo, thrown.var[0]), "700 1");

  thrown.setStateOwner(&rig.p2());
  // State 702 has no value to go to, so the number stays while the ownership alone is given back.
  rig.enterState(thrown, 702);
  EXPECT_EQ(thrown.stateNo, 702);
  EXPECT_TRUE(thrown.isInOwnStates());
}

TEST(StateTypeSet, ChangesTheLettersGivenAndValueWins) {
  expectCases(
      [](FightRig& rig) {
        const gmChara& self = rig.p1();
        return show(static_cast<char>(self.stateType), static_cast<char>(self.moveType),
                    static_cast<char>(self.physics));
      },
      {{"StateTypeSet; statetype = L; movetype = H; physics = C", "L H C"},
       {"StateTypeSet; movetype = A; physics = A | StateTypeSet; value = A; statetype = C",
        "A A A"}});
}

TEST(ChangeAnim, StartsAtTheElementAskedFor) {
  // The time counts up from minus the animation's length. Animation 300 lasts 9 ticks and elements
  // 2 and 3 begin 2 and 5 ticks in, hence -7 and -4. Element 4 doesn't exist, so the animation
  // starts at its beginning.
  expectCases([](FightRig& rig) { return show(rig.p1().getAnimNo(), rig.p1().getAnimTime()); },
              {{"ChangeAnim; value = 300", "300 -9"},
               {"ChangeAnim; value = 300; elem = 3", "300 -4"},
               {"ChangeAnim; value = 300; elem = 4", "300 -9"},
               {"ChangeAnim2; value = 300; elem = 2", "300 -7"},
               {"ChangeAnim; value = 300 | ChangeAnim; value = 999", "300 -9"},
               {"ChangeAnim; value = 300 | ChangeAnim", "0 1"}});
}

TEST(ChangeAnim, OnlyChangeAnim2BorrowsFromTheStateOwner) {
  // Animation 820 is defined for the second fighter only, so it can be found only by a lookup that
  // goes to the state owner.
  FightRig rig({.p2 = {.states = stateOf(700, "ChangeAnim; value = 820") +
                                 stateOf(701, "ChangeAnim2; value = 820"),
                       .animations = "[Begin Action 820]\n0,1, 0,0, -1\n"}});
  rig.p1().setStateOwner(&rig.p2());
  rig.enterState(rig.p1(), 700);
  EXPECT_EQ(rig.p1().getAnimNo(), 0);
  rig.enterState(rig.p1(), 701);
  EXPECT_EQ(rig.p1().getAnimNo(), 820);
}

TEST(DestroySelf, RemovesAHelperWithItsAttackButNoFighter) {
  // The first fighter runs DestroySelf too, in its intro state, and must survive it. In the
  // helper's state ParentVarSet comes after DestroySelf, to show that the list isn't cut short.
  FightRig rig(stateOf(kStateIntro, "DestroySelf") +
               stateOf(700,
                       "ChangeAnim; value = 200 | HitDef; attr = S, NA; damage = 10"
                       " | DestroySelf | ParentVarSet; var(0) = 1"));
  rig.spawnHelper(rig.p1(), 700);
  rig.step(3);
  EXPECT_EQ(rig.fight().countHelpers(rig.p1(), kAnyId), 0);
  EXPECT_EQ(rig.p1().var[0], vxParam(1)) << "the helper finishes its frame";
  EXPECT_EQ(rig.p2().life, 1000);
  EXPECT_FALSE(rig.p1().isFinished());
}

// The setup leaves kAssertNoWalk set. Plain flags are added to it; a value line first clears what
// was there, so NoFG and NoBG remain without NoWalk. An unknown word as value clears everything.
TEST(AssertSpecial, FlagsAddUpUntilValueReplacesThem) {
  expectCases([](FightRig& rig) { rig.p1().assertSpecialFlags = kAssertNoWalk; },
              [](FightRig& rig) { return show(rig.p1().assertSpecialFlags); },
              {{"AssertSpecial; flag = Intro; flag2 = NoBG; flag3 = Unguardable",
                show(kAssertNoWalk | kAssertIntro | kAssertNoBG | kAssertUnguardable)},
               {"AssertSpecial; flag = NoFG; value = NoBG", show(kAssertNoBG | kAssertNoFG)},
               {"AssertSpecial; value = Nothing", "0"}});
}

TEST(ControllersWithoutEffect, LetTheStateGoOnAndLeaveThePictureAlone) {
  expectCases(
      [](FightRig& rig) {
        rig.draw();
        return show(pixelAt(120, 180));
      },
      {{"PalFX; time = 9; add = 99,99,99 | AllPalFX; time = 9; invertall = 1"
        " | BGPalFX; time = 9 | EnvColor; value = 255,0,0 | ForceFeedback; time = 9",
        show(pixelOfIndex(kRigBody))}});
}

}  // namespace
