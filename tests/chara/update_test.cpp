#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/process.h"
#include "support/fight_rig.h"

namespace {

/// A state that appends `digit` to var(0) each time it runs, and then asks for `next`, if any.
std::string tracing(int state, int digit, const std::string& next = "") {
  std::string text = "[Statedef " + std::to_string(state) + "]\n[State trace, 0]\ntype = Turn\n" +
                     "trigger1 = (var(0) := var(0) * 10 + " + std::to_string(digit) + ") && 0\n";
  if (!next.empty()) text += "[State change, 0]\ntype = ChangeState\n" + next + "\n";
  return text;
}

/// The digits that the states of `chara` append in the next frame.
int traceFrame(FightRig& rig, gmChara& chara) {
  chara.var[0] = vxParam(0);
  rig.step();
  return chara.var[0].toInt();
}

const std::string kSpecialStates = tracing(-12, 1) + tracing(-3, 2) + tracing(-2, 3) +
                                   tracing(-1, 4) + tracing(190, 5) + tracing(-11, 6);

TEST(States, SpecialStatesRunAroundTheCurrentOneAsFarAsTheyApply) {
  FightRig rig(kSpecialStates, tracing(190, 9));
  EXPECT_EQ(traceFrame(rig, rig.p1()), 123456);

  gmChara& helper = rig.spawnHelper(rig.p1(), 190);
  helper.keyCtrl = true;
  EXPECT_EQ(traceFrame(rig, helper), 1456);
  helper.keyCtrl = false;

  rig.p1().setStateOwner(&rig.p2());
  EXPECT_EQ(traceFrame(rig, rig.p1()), 1396);
  EXPECT_EQ(traceFrame(rig, helper), 156) << "a helper does not follow its root into custom states";
}

TEST(States, APauseHoldsCommandsAndTheCurrentStateOnceTheMoveTimeIsSpent) {
  for (const PauseKind kind : {PauseKind::Pause, PauseKind::SuperPause}) {
    FightRig rig(kSpecialStates);
    gmChara& p1 = rig.p1();
    rig.fight().setPause(rig.p2(), kind, 10, false);
    (kind == PauseKind::Pause ? p1.pauseMoveTime : p1.superMoveTime) = 2;
    (kind == PauseKind::Pause ? p1.superMoveTime : p1.pauseMoveTime) = 50;

    EXPECT_EQ(traceFrame(rig, p1), 123456);
    EXPECT_EQ(p1.sysVar[gmChara::kPosFreezeSysVar], vxParam(0));
    EXPECT_EQ(traceFrame(rig, p1), 1236);
    EXPECT_EQ(p1.sysVar[gmChara::kPosFreezeSysVar], vxParam(1));
  }
}

TEST(States, AStateOwnerThatHasLeftGivesTheCharacterItsOwnStatesBack) {
  FightRig rig(tracing(190, 1), tracing(190, 2));
  gmChara& helper = rig.spawnHelper(rig.p2());
  rig.p1().setStateOwner(&helper);
  EXPECT_EQ(traceFrame(rig, rig.p1()), 2);

  helper.finish();
  rig.step();
  rig.spawnHelper(rig.p2());
  EXPECT_EQ(traceFrame(rig, rig.p1()), 1);
}

TEST(States, AChainOfChangesIsFollowedWithinOneFrame) {
  FightRig rig(tracing(190, 1, "trigger1 = time = 0\nvalue = 201") +
               tracing(201, 2, "trigger1 = time = 0\nvalue = 202") +
               tracing(202, 3, "trigger1 = var(0) = 123\nvalue = 202"));
  EXPECT_EQ(traceFrame(rig, rig.p1()), 1233);
  EXPECT_EQ(rig.p1().prevStateNo, 201) << "entering the same state again is no change of number";
  EXPECT_EQ(rig.p1().stateTime, 0);
}

TEST(States, AReactionDuringAPauseRunsUpToItsFirstChange) {
  FightRig rig(tracing(5000, 1, "trigger1 = time = 1\nvalue = 201") + tracing(201, 2));
  rig.fight().setPause(rig.p2(), PauseKind::Pause, 10, false);
  rig.p1().reactWith(kStateHitStanding);
  for (const int expected : {1, 1, 0}) EXPECT_EQ(traceFrame(rig, rig.p1()), expected);
  EXPECT_EQ(rig.p1().stateNo, kStateHitStanding);
  EXPECT_EQ(rig.p1().requestedStateNo, 201);
}

/// A state that enters itself again until it has run `passes` times.
std::string looping(int passes) {
  return "[Statedef 190]\n[State 190, 0]\ntype = ChangeState\nvalue = 190\n"
         "trigger1 = (var(0) := var(0) + 1) < " +
         std::to_string(passes) + "\n";
}

TEST(States, OnePassBeyondTheLimitEndsTheProgram) {
  EXPECT_NO_THROW(FightRig(looping(2048)).step());

  FightRig rig(looping(2049));
  const console::Capture output;
  EXPECT_THROW(rig.step(), FatalExit);
  EXPECT_EQ(output.text(), "スクリプトがループしまくりにゃ\nStateNo:190\n");
}

TEST(RoundStart, RunsItsStateOnceAndLeavesTheChangeForTheFirstStep) {
  FightRig rig(tracing(-10, 1, "trigger1 = 1\nvalue = 200") + tracing(200, 2));
  EXPECT_EQ(rig.p1().var[0], vxParam(1));
  EXPECT_EQ(traceFrame(rig, rig.p1()), 2);
}

TEST(Update, HitPauseHoldsTheAnimationAndTheStateTime) {
  FightRig rig;
  gmChara& p1 = rig.p1();
  rig.step();
  p1.changeAnim(300, 1);
  p1.setTrans(BLEND_ADD, 1, 2);
  p1.angleDraw = {.on = true, .angle = 1, .xscale = 2};
  p1.hitState.moveHit = 1;
  p1.hitPauseTime = 3;

  rig.step(2);
  EXPECT_EQ(p1.getAnimTime(), -9);
  EXPECT_EQ(p1.stateTime, 0);
  EXPECT_EQ(p1.hitState.moveHit, 1);
  EXPECT_TRUE(p1.angleDraw.on && p1.transTime != 0);

  rig.step();
  EXPECT_EQ(p1.getAnimTime(), -8);
  EXPECT_EQ(p1.stateTime, 1);
  EXPECT_EQ(p1.hitState.moveHit, 2);
  EXPECT_FALSE(p1.angleDraw.on || p1.transTime != 0);
  EXPECT_EQ(p1.angleDraw.xscale, 1);
  EXPECT_EQ(p1.angleDraw.angle, 1);
}

TEST(Update, APauseStopsEveryCountButTheHitPause) {
  FightRig rig;
  gmChara& p1 = rig.p1();
  rig.step();
  p1.changeAnim(300, 1);
  p1.hitPauseTime = 2;
  p1.hitState.notHitByTime = p1.afterImage.time = 5;
  p1.bindTo(&rig.p2(), 5, {}, 0);
  p1.setScreenBound(false, true, true);
  rig.fight().setPause(rig.p2(), PauseKind::SuperPause, 10, true);

  rig.step(4);
  EXPECT_EQ(p1.hitPauseTime, 0);
  EXPECT_EQ(p1.getAnimTime(), -9);
  for (const int time : {p1.hitState.notHitByTime, p1.afterImage.time, p1.bindTime}) {
    EXPECT_EQ(time, 5);
  }
  EXPECT_EQ(p1.sysVar[gmChara::kScreenBoundSysVar], vxParam(0));
}

TEST(Update, HitTimeStartsToFallAsTheShakeEnds) {
  FightRig rig;
  gmHitDef& state = rig.p1().hitState;
  state.hitShakeTime = 3;
  state.hitTime = 2;
  for (const int expected : {2, 2, 1, 0, -1, -1}) {
    rig.step();
    EXPECT_EQ(state.hitTime, expected);
  }
}

TEST(Update, CommandsFollowTheFacingAndOnlyFightersMatchThem) {
  FightRig rig;
  gmChara& helper = rig.spawnHelper(rig.p1());
  helper.keyCtrl = true;
  rig.hold(kKeyLeft, 0);
  rig.hold(kKeyLeft, 1);
  rig.step(2);
  EXPECT_TRUE(rig.p1().isCommandActive("holdback"));
  EXPECT_FALSE(rig.p1().isCommandActive("HOLDBACK"));
  EXPECT_TRUE(rig.p2().isCommandActive("holdfwd"));
  EXPECT_FALSE(rig.p2().isCommandActive("holdback"));
  EXPECT_FALSE(helper.isCommandActive("holdback"));
}

TEST(Binding, FollowsThePartnerUntilTheTimeIsUp) {
  FightRig rig;
  gmChara& p1 = rig.p1();
  p1.bindTo(&rig.p2(), 2, {10, -5}, 1);
  EXPECT_EQ(p1.pos, (sVECTOR{30, -5, 1}));
  EXPECT_EQ(p1.facing, -1);

  for (const float partnerX : {50.0f, 60.0f}) {
    rig.p2().pos.x = partnerX;
    rig.step();
    EXPECT_EQ(p1.pos.x, 40);
  }
  EXPECT_FALSE(p1.bindPartner.isSet());
}

TEST(Binding, EndsWhenThePartnerLeaves) {
  FightRig rig;
  gmChara& helper = rig.spawnHelper(rig.p2());
  rig.p1().bindTo(&helper, -1, {7, 0}, 0);
  helper.finish();
  helper.pos.x = 100;
  rig.step(2);
  EXPECT_EQ(rig.p1().pos.x, 7);
  EXPECT_EQ(rig.p1().bindTime, 0);
}

}  // namespace
