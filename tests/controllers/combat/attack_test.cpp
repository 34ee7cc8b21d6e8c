#include <gtest/gtest.h>

#include "controllers/combat/combat_rig.h"
#include "platform/console.h"
#include "platform/process.h"

namespace {

using Pair = std::array<int, 2>;

/// The record that a HitDef with these lines hands to the fight.
HitDefParams recordOf(const std::string& params, const std::string& constants = "") {
  CombatRig rig({"HitDef @0; " + params}, {.p1 = {.constants = constants}});
  rig.play(0);
  return *rig.fight().hitDefs.at(0);
}

TEST(HitDef, EveryParameterHasItsOwnMemberAndDefault) {
  struct Row {
    const char* keyword;
    double (*member)(const HitDefParams&);
    double byDefault;
    bool undefinedKeepsDefault;
  };
#define MEMBER(name) [](const HitDefParams& record) { return static_cast<double>(record.name); }
  const Row rows[] = {
      {"ground.slidetime", MEMBER(groundSlideTime), 0, false},
      {"ground.hittime", MEMBER(groundHitTime), 0, false},
      {"guard.hittime", MEMBER(guardHitTime), 0, false},
      {"air.hittime", MEMBER(airHitTime), 20, false},
      {"guard.ctrltime", MEMBER(guardCtrlTime), 0, false},
      {"airguard.ctrltime", MEMBER(airGuardCtrlTime), 0, false},
      {"guard.dist", MEMBER(guardDist), 8, false},
      {"yaccel", MEMBER(yAccel), 0.35f, false},
      {"guard.velocity", MEMBER(guardVelocity), 0, false},
      {"ground.cornerpush.veloff", MEMBER(groundCornerPush), 0, false},
      {"air.cornerpush.veloff", MEMBER(airCornerPush), 0, false},
      {"down.cornerpush.veloff", MEMBER(downCornerPush), 0, false},
      {"guard.cornerpush.veloff", MEMBER(guardCornerPush), 0, false},
      {"airguard.cornerpush.veloff", MEMBER(airGuardCornerPush), 0, false},
      {"p1sprpriority", MEMBER(p1SprPriority), 1, true},
      {"p2sprpriority", MEMBER(p2SprPriority), 0, true},
      {"p1facing", MEMBER(p1Facing), 0, true},
      {"p1getp2facing", MEMBER(p1GetP2Facing), 0, true},
      {"p2facing", MEMBER(p2Facing), 0, true},
      {"p1stateno", MEMBER(p1StateNo), -1, false},
      {"p2stateno", MEMBER(p2StateNo), -1, false},
      {"p2getp1state", MEMBER(p2GetP1State), 1, true},
      {"forcestand", MEMBER(forceStand), 0, true},
      {"fall", MEMBER(fall), 0, true},
      {"air.fall", MEMBER(airFall), 0, false},
      {"fall.xvelocity", MEMBER(fallXVelocity), -99999, false},
      {"fall.yvelocity", MEMBER(fallYVelocity), -4.5, false},
      {"fall.recover", MEMBER(fallRecover), 1, true},
      {"fall.recovertime", MEMBER(fallRecoverTime), 4, true},
      {"fall.damage", MEMBER(fallDamage), 0, true},
      {"down.hittime", MEMBER(downHitTime), 10, true},
      {"down.bounce", MEMBER(downBounce), 0, true},
      {"id", MEMBER(id), 0, true},
      {"chainid", MEMBER(chainId), -1, true},
      {"nochainid", MEMBER(noChainId[0]), -1, false},
      {"kill", MEMBER(kill), 1, true},
      {"guard.kill", MEMBER(guardKill), 1, true},
      {"fall.kill", MEMBER(fallKill), 1, true},
      {"numhits", MEMBER(numHits), 1, true},
      {"envshake.time", MEMBER(envShakeTime), 0, false},
      {"envshake.freq", MEMBER(envShakeFreq), 60, false},
      {"envshake.ampl", MEMBER(envShakeAmpl), -4, false},
      {"envshake.phase", MEMBER(envShakePhase), 0, false},
      {"fall.envshake.time", MEMBER(fallEnvShakeTime), 0, false},
      {"fall.envshake.freq", MEMBER(fallEnvShakeFreq), 60, false},
      {"fall.envshake.ampl", MEMBER(fallEnvShakeAmpl), -4, false},
      {"fall.envshake.phase", MEMBER(fallEnvShakePhase), 0, false},
  };
#undef MEMBER

  std::string numbered = "attr = S, NA";
  std::string undefined = numbered;
  const HitDefParams defaults = recordOf(numbered);
  for (const Row& row : rows) {
    const std::string line = std::string("; ") + row.keyword + " = ";
    numbered += line + std::to_string(100 + (&row - rows));
    undefined += line + "1/0";
  }
  const HitDefParams given = recordOf(numbered);
  const HitDefParams givenUndefined = recordOf(undefined);

  for (const Row& row : rows) {
    SCOPED_TRACE(row.keyword);
    EXPECT_EQ(row.member(defaults), row.byDefault);
    EXPECT_EQ(row.member(given), 100 + (&row - rows));
    EXPECT_EQ(row.member(givenUndefined), row.undefinedKeepsDefault ? row.byDefault : 0);
  }
}

TEST(HitDef, DefaultsFollowTheParametersTheyDependOn) {
  const HitDefParams record = recordOf(
      "attr = SC, NT, SA; animtype = Up; ground.type = Trip; pausetime = -5, 8;"
      "guard.pausetime = 3; ground.slidetime = 6; ground.hittime = 7; fall = 1;"
      "ground.velocity = -5, -3; air.velocity = -2, -4; down.velocity = 9;"
      "envshake.freq = 90; fall.envshake.freq = 89.5");
  EXPECT_EQ(record.attrStateBits, kAttrStanding | kAttrCrouching);
  EXPECT_EQ(record.attrAttack, kAttrNormal | kAttrThrow);
  EXPECT_TRUE(record.hitOnce);
  EXPECT_EQ(record.fallAnimType, AnimTypeCode::Up);
  EXPECT_EQ(record.airType, HitTypeCode::Trip);
  EXPECT_EQ(record.pauseTime, (Pair{0, 8}));
  EXPECT_EQ(record.guardPauseTime, (Pair{3, 8}));
  EXPECT_EQ(record.airGuardCtrlTime, 6);
  EXPECT_EQ(record.guardHitTime, 7);
  EXPECT_EQ(record.airFall, 1);
  EXPECT_EQ(record.forceStand, 1);
  EXPECT_EQ(record.airGuardCornerPush, -6.5f);
  EXPECT_EQ(record.airGuardVelocity, (sVECTOR{-3, -2}));
  EXPECT_EQ(record.downVelocity, (sVECTOR{9, -4}));
  EXPECT_EQ(record.envShakePhase, 90);
  EXPECT_EQ(record.fallEnvShakePhase, 0);

  const HitDefParams fromAir = recordOf("attr = A, NA; ground.velocity = -5");
  EXPECT_EQ(fromAir.groundCornerPush, 0);
  EXPECT_EQ(fromAir.forceStand, 0);
  EXPECT_EQ(fromAir.fallAnimType, AnimTypeCode::Back);
  EXPECT_FALSE(fromAir.hitOnce);
}

TEST(HitDef, GivenValuesAreBounded) {
  const HitDefParams high = recordOf("attr = S; priority = 9, Miss; p2stateno = -1");
  EXPECT_EQ(high.priority, 7);
  EXPECT_EQ(high.priorityKind, PriorityKind::Miss);
  EXPECT_EQ(high.p2StateNo, 0);

  const HitDefParams low = recordOf("attr = S; priority = 0; air.hittime = -3");
  EXPECT_EQ(low.priority, 1);
  EXPECT_EQ(low.priorityKind, PriorityKind::Hit);
  EXPECT_EQ(low.airHitTime, 0);
}

TEST(HitDef, SparksAndSoundsKnowWhoseTheyAre) {
  const HitDefParams defaults = recordOf("attr = S, NA", "sparkno = S7\nguard.sparkno = 8\n");
  EXPECT_EQ((Pair{defaults.sparkNo, defaults.sparkCommon}), (Pair{7, 0}));
  EXPECT_EQ((Pair{defaults.guardSparkNo, defaults.guardSparkCommon}), (Pair{8, 1}));
  EXPECT_EQ(defaults.hitSound, (Pair{-1, 0}));

  const HitDefParams given = recordOf(
      "attr = S, NA; sparkno = 3; guard.sparkno = S4; hitsound = S5, 6;"
      "guardsound = 7, 8");
  EXPECT_EQ((Pair{given.sparkNo, given.sparkCommon}), (Pair{3, 1}));
  EXPECT_EQ((Pair{given.guardSparkNo, given.guardSparkCommon}), (Pair{4, 0}));
  EXPECT_EQ(given.hitSound, (Pair{5, 6}));
  EXPECT_EQ(given.guardSound, (Pair{7, 8}));
  EXPECT_EQ((Pair{given.hitSoundCommon, given.guardSoundCommon}), (Pair{0, 1}));
}

TEST(HitDef, WithoutAttrEndsTheProgram) {
  CombatRig rig({"HitDef @0; damage = 5"});
  const console::Capture output;
  EXPECT_THROW(rig.play(0), FatalExit);
  EXPECT_EQ(output.text(), "attrがない\n");
}

TEST(HitDef, HitsOnceInTheNextFrameWithScaledDamage) {
  CombatRig rig(
      {"HitDef @0; attr = S, NA; damage = 11, 3; numhits = 2 | HitAdd @3; value = 5"
       " | MoveHitReset @3"});
  rig.p1().setAttackMul(1.5f);
  rig.play(0);
  EXPECT_EQ(rig.p2().life, 1000);
  EXPECT_EQ(rig.p1().hitState.attrAttack, kAttrNormal | kAttrAttack);

  rig.step(2);
  EXPECT_EQ(rig.p2().life, 984);
  EXPECT_EQ(rig.p2().stateNo, kStateHitStanding);
  EXPECT_NE(rig.p1().hitState.moveHit, 0);
  EXPECT_NE(rig.areaOf(kRigEffect), "none");

  rig.step();
  EXPECT_EQ(rig.p1().hitCount, 7);
  EXPECT_EQ(rig.p1().uniqHitCount, 5);
  EXPECT_EQ(rig.p1().hitState.moveHit, 0);
  EXPECT_EQ(rig.p1().hitState.moveContact, 0);
}

TEST(HitDef, IsGuardedOnlyWhereItsGuardFlagSays) {
  for (const auto& [flag, life] : {std::pair{"guardflag = M", 997}, {"guardflag = L", 989}}) {
    CombatRig rig({std::string("HitDef @0; attr = S, NA; damage = 11, 3; ") + flag});
    rig.hold(kKeyRight, 1);
    rig.land(0);
    EXPECT_EQ(rig.p2().life, life) << flag;
  }
}

TEST(HitDef, DamageTooLargeForAnIntStillHurts) {
  CombatRig rig({"HitDef @0; attr = S, NA; damage = 2147483647"});
  rig.p1().setAttackMul(4);
  rig.land(0);
  EXPECT_EQ(rig.p2().life, 0);
}

TEST(HitDef, ReplacesItsOwnersAttackAndTargetsButNotItsHelpers) {
  CombatRig rig(
      {"HitDef @0; attr = S, NA; damage = 100 | HitDef @0; attr = S, NA; damage = 10"
       " | Helper @0; stateno = 1001 | HitDef @1; attr = S",
       "HitDef @0; attr = S, NA; damage = 1"});
  rig.land(0);
  EXPECT_EQ(rig.p2().life, 989);
  EXPECT_EQ(rig.fight().countTargets(rig.p1(), kAnyId), 0);
}

TEST(HitDef, DoesNotOutliveAHelperThatDestroyedItself) {
  CombatRig rig(
      {"Helper @0; stateno = 1001", "DestroySelf @0 | HitDef @0; attr = S, NA; damage = 10"});
  rig.land(0);
  EXPECT_EQ(rig.p2().life, 1000);
  EXPECT_TRUE(rig.fight().hitDefs.empty());
}

}  // namespace
