/*
 * Sets fields of the fight by hand and checks what the triggers make of them. Tests that need one
 * snapshot pass a scene and a table of expressions to expectValues, which builds a fresh fight and
 * evaluates the cases in order. Tests that watch an answer change build a ScriptRig, then alter
 * the fight and run state 1 again. Expected strings keep the kind of a value, so 5f and 5 are
 * different answers.
 */
#include <gtest/gtest.h>

#include <memory>

#include "chara/explod.h"
#include "chara/projectile.h"
#include "platform/console.h"
#include "script/guard_distance.h"
#include "script_rig.h"
#include "selection/game_mode.h"
#include "stage/camera.h"

namespace {

TEST(Trigger, ReadsTheCharacterAndItsEnemy) {
  const auto scene = [](ScriptRig& rig, gmChara*&) {
    gmChara& me = rig.p1();
    me.life = 700;
    me.power = 120;
    me.paletteNo = 4;
    me.ctrl = true;
    me.stateNo = 200;
    me.prevStateNo = 20;
    me.stateTime = 9;
    me.stateType = StateType::Crouching;
    me.moveType = MoveType::Attack;
    me.physics = Physics::None;
    me.assertSpecialFlags = kAssertIntro | kAssertRoundNotOver;
    gmChara& enemy = rig.p2();
    enemy.life = 0;
    enemy.ctrl = false;
    enemy.stateNo = 5000;
    enemy.stateType = StateType::Air;
    enemy.moveType = MoveType::Hit;
  };
  // With time at 9, timemod = 4, 1 holds because 9 % 4 is 1, and a divisor of 0 gives undefined.
  // assertspecial gives the flag's own bit, 8, rather than 1.
  expectValues(
      scene,
      {
          {"life, lifemax, power, powermax, p2life", "700,1000,120,3000,0"},
          {"alive, enemy, alive, ctrl, enemy, ctrl", "1,0,1,0"},
          {"id, enemy, id, palno, teamside, enemy, teamside", "32,33,4,1,2"},
          {"stateno, prevstateno, p2stateno, time, statetime", "200,20,5000,9,9"},
          {"statetype = C, statetype != C, statetype = S", "1,0,0"},
          {"movetype = A, movetype != A, physics = N, physics != N", "1,0,1,0"},
          {"p2statetype = A, p2statetype != A, p2movetype = H, p2movetype != H", "1,0,1,0"},
          {"teammode = single, teammode = turns, teammode != single", "1,0,0"},
          {"assertspecial(roundnotover), assertspecial(nobg)", "8,0"},
          {"(timemod = 4, 1), (timemod != 4, 1), (timemod = 4, 0)", "1,0,0"},
          {"(timemod > 4, 0), (timemod > 4, 1), (timemod >= 4, 1), (timemod >= 4, 2)", "1,0,1,0"},
          {"(timemod < 4, 2), (timemod < 4, 1), (timemod <= 4, 1), (timemod <= 4, 0)", "1,0,1,0"},
          {"timemod = 0, 0", kUndefined},
          {"const(size.ground.front), const(movement.yaccel)", "15,0.5f"},
          {"const(data.fall.defence_mul)", 1.0},
      });
}

TEST(Trigger, P2FormsAreUndefinedWithoutAnEnemy) {
  std::vector<Case> cases;
  // Without an enemy the negated forms are undefined too, not true.
  for (const char* expression : {"p2life", "p2statetype != A", "p2movetype = I",
                                 R"(p2name != "Beta")", "p2dist x", "p2bodydist y"}) {
    cases.emplace_back(expression, kUndefined);
  }
  expectValues([](ScriptRig& rig, gmChara*&) { rig.fight().players[1] = nullptr; }, cases);
}

TEST(Trigger, VariablesAreReadAsStoredAndOnlyInRange) {
  const auto scene = [](ScriptRig& rig, gmChara*&) {
    rig.p1().var[59] = vxParam(1.5f);
    rig.p1().fVar[39] = vxParam(2.5f);
    rig.p1().sysVar[127] = vxParam(3);
    rig.p1().sysFVar[127] = vxParam(4.5f);
  };
  // Index 59.9 is cut to 59, the last var. A var slot keeps the kind stored in it, so 1.5 comes
  // back as a float.
  expectValues(scene, {
                          {"var(59.9), fvar(39), sysvar(127), sysfvar(127)", "1.5f,2.5f,3,4.5f"},
                          {"var(0), fvar(0)", "0,0f"},
                          {"var(60), var(-1), fvar(40)", "undefined,undefined,undefined"},
                          {"sysvar(128), sysfvar(128), var(1/0)", "undefined,undefined,undefined"},
                      });
}

TEST(Trigger, ComparesNamesAndCommandsExactly) {
  const auto scene = [](ScriptRig& rig, gmChara*& reader) {
    reader = &rig.spawnHelper(rig.p1());
    reader->name = "Aide";
    // Only player 1 is given the command, yet the helper's own test matches it, so a helper reads
    // its root's commands.
    rig.p1().activeCommands = {"a"};
  };
  expectValues(
      scene,
      {
          {R"(root, name = "Alpha", root, name = "alpha")", "1,0"},
          {R"(name = "Aide", name != "Aide", p1name = "Aide", p1name != "Aide")", "1,0,1,0"},
          {R"(p2name = "Beta", p2name != "Beta")", "1,0"},
          {R"(p3name = "Aide", p3name != "Aide", p4name = "Aide", p4name != "Aide")", "1,0,1,0"},
          {R"(root, authorname = "Tester", root, authorname != "Tester")", "1,0"},
          {R"(command = "a", command != "a", command = "A", enemy, command = "a")", "1,0,0,0"},
      });
}

TEST(Trigger, MeasuresPositions) {
  const auto scene = [](ScriptRig& rig, gmChara*&) {
    getCamera().x = 10;
    getCamera().y = -5;
    rig.p1().pos = {-30, -8, 1};
    rig.p1().vel = {1.5f, -2, 0};
    rig.p2().pos = {20.7f, -3, 1};
  };
  // The camera at x 10 shows -150 to 170. pos x is -30 - 10 = -40 and screenpos x is 160 - 40 =
  // 120; pos y leaves the camera out, while screenpos y is 200 - 8 + 5 = 197. p2dist x is 20.7 +
  // 30, cut to 50, and taking 15 for each body's front leaves 20.7, cut to 20. Both kinds of edge
  // distance allow for the body: ahead 170 + 30 - 15 = 185, behind 120 - 10 = 110.
  expectValues(scene, {
                          {"pos x, pos y, vel x, vel y", "-40f,-8f,1.5f,-2f"},
                          {"screenpos x, screenpos y", "120f,197f"},
                          {"facing, enemy, facing", "1,-1"},
                          {"p2dist x, p2dist y, enemy, p2dist x", "50f,5f,50f"},
                          {"p2bodydist x, p2bodydist y", "20f,5f"},
                          {"frontedgebodydist, frontedgedist, enemy, frontedgedist", "185,185,155"},
                          {"backedgebodydist, backedgedist, enemy, backedgedist", "110,110,139"},
                          {"rootdist x, rootdist y", "0f,0f"},
                          {"parentdist x, parentdist y", "undefined,undefined"},
                      });
}

TEST(Trigger, BodyDistanceEndsAtTheSideThatIsShown) {
  struct Row {
    float enemyX;
    int enemyFacing;
    StateType enemyType;
    const char* gap;
  };
  // On the ground a front is 15 wide and a back 10; in the air the enemy's are 12 and 8. Facing
  // left at 50, the enemy shows its front: 50 - 15 - 15 = 20. Facing right it shows its back: 50 -
  // 15 - 10 = 25. Behind player 1 the enemy's part is added instead: -50 - 15 + 15 = -50. At 0 the
  // enemy counts as ahead, hence 0 - 15 - 10 = -25.
  const Row rows[] = {
      {50, -1, StateType::Standing, "20f"},  {50, 1, StateType::Standing, "25f"},
      {50, -1, StateType::Air, "23f"},       {50, 1, StateType::Air, "27f"},
      {-50, 1, StateType::Standing, "-50f"}, {-50, -1, StateType::Standing, "-55f"},
      {0, 1, StateType::Standing, "-25f"},
  };
  ScriptRig rig("[Statedef 1]\n" + probe("p2bodydist x"));
  rig.p1().pos.x = 0;
  for (const Row& row : rows) {
    rig.p2().pos.x = row.enemyX;
    rig.p2().facing = row.enemyFacing;
    rig.p2().stateType = row.enemyType;
    EXPECT_EQ(rig.run(1), row.gap) << row.enemyX << " facing " << row.enemyFacing;
  }
}

TEST(Trigger, GuardDistanceNeedsAnAttackerWithinReach) {
  ScriptRig rig("[Statedef 1]\n" + probe("inguarddist"));
  rig.p2().moveType = MoveType::Attack;
  EXPECT_EQ(rig.run(1), "0");
  rig.p2().hitState.attackDist = 79.5f;
  EXPECT_EQ(rig.run(1), "0");
  // The limit itself counts: a reach of 80 is enough where 79.5 was not.
  rig.p2().hitState.attackDist = 80;
  EXPECT_EQ(rig.run(1), "1");
  rig.p2().moveType = MoveType::Idle;
  EXPECT_EQ(rig.run(1), "0");
  EXPECT_FALSE(inGuardDist(nullptr));
}

TEST(Trigger, FollowsTheAnimation) {
  const auto onSecondElement = [](ScriptRig& rig, gmChara*&) {
    rig.p1().changeAnim(300, 2);
    rig.p2().animPlayer.reset();
  };
  // Element 2 has just begun. Element 1 lasts 2 ticks, so animelemtime(1) is 2; element 3 starts
  // in 3, giving -3, and lasts 4 more, so animtime is -(3 + 4) = -7. A second number is compared
  // with the time since the element began: animelem = 1, > 1 holds because 2 > 1. Player 2 has no
  // animation left, so its element triggers are undefined and anim gives -1.
  expectValues(
      onSecondElement,
      {
          {"anim, animtime", "300,-7"},
          {"(animelem = 1), (animelem = 2), (animelem != 2), (animelem != 3)", "0,1,0,1"},
          {"(animelem = 0), (animelem != 0)", "undefined,undefined"},
          {"(animelem = 1, 2), (animelem = 1, = 1), (animelem = 1, != 1)", "1,0,1"},
          {"(animelem = 1, > 1), (animelem = 1, > 2), (animelem = 1, >= 2)", "1,0,1"},
          {"(animelem = 1, < 3), (animelem = 1, < 2), (animelem = 1, <= 2)", "1,0,1"},
          {"animelemno(0), animelemno(3)", "2,3"},
          {"animelemtime(1), animelemtime(3), animelemtime(-1)", "2,-3,2"},
          {"animelemtime(0), animelemtime(4)", "undefined,undefined"},
          {"animexist(200), animexist(7), selfanimexist(200), selfanimexist(7)", "1,0,1,0"},
          {"(enemy, animelem = 1), enemy, animelemno(0)", "undefined,undefined"},
          {"enemy, animelemtime(1), enemy, anim", "undefined,-1"},
      });
}

TEST(Trigger, AnimExistAsksTheStateOwner) {
  ScriptRig rig({.p1 = {.states = "[Statedef 1]\n" + probe("animexist(7), selfanimexist(7)"),
                        .animations = "[Begin Action 7]\n0,0, 0,0, 1\n"}});
  rig.p2().setStateOwner(&rig.p1());
  // Player 2 runs player 1's states, so animexist finds player 1's animation 7, while
  // selfanimexist looks in player 2's own set.
  EXPECT_EQ(rig.run(rig.p2(), 1), "1,0");
}

TEST(Trigger, GetHitVarReadsTheHitReceived) {
  const auto scene = [](ScriptRig& rig, gmChara*&) {
    rig.p1().hitCount = 6;
    gmHitDef& hit = rig.p1().hitState;
    // The cast to the base assigns just the ReceivedHit part and leaves the rest of hitState as it
    // was. The fields get distinct numbers so that a trigger reading the wrong one shows.
    static_cast<ReceivedHit&>(hit) = {
        .gotType = HitTypeCode::Trip,
        .gotAnimType = AnimTypeCode::Up,
        .gotAirType = HitTypeCode::Low,
        .gotGroundType = HitTypeCode::High,
        .gotDamage = 5,
        .gotFall = 7,
        .gotYAccel = 0.25f,
        .gotVelocity = {1.5f, 2.5f, 0},
        .hitVelocity = {3.5f, 4.5f, 0},
        .guarded = 8,
        .hitShakeTime = 9,
        .hitTime = 10,
        .recoverTime = 11,
        .slideTime = 12,
        .ctrlTime = 13,
    };
    hit.fallDamage = 14;
    hit.fallXVelocity = 5.5f;
    hit.fallYVelocity = 6.5f;
    hit.fallRecover = 15;
    hit.fallRecoverTime = 16;
    hit.fallKill = 17;
    hit.fallEnvShakeTime = 18;
    hit.fallEnvShakeFreq = 7.5f;
    hit.fallEnvShakeAmpl = 19;
    hit.fallEnvShakePhase = 8.5f;
  };
  expectValues(
      scene,
      {
          {"gethitvar(type), gethitvar(animtype)", "3,4"},
          {"gethitvar(airtype), gethitvar(groundtype)", "2,1"},
          {"gethitvar(damage), gethitvar(hitcount), gethitvar(fall), gethitvar(guarded)",
           "5,6,7,8"},
          {"gethitvar(hitshaketime), gethitvar(hittime), gethitvar(recovertime)", "9,10,11"},
          {"gethitvar(slidetime), gethitvar(ctrltime)", "12,13"},
          {"gethitvar(xvel), gethitvar(yvel), gethitvar(yaccel)", "1.5f,2.5f,0.25f"},
          {"hitvel x, hitvel y", "3.5f,4.5f"},
          {"gethitvar(fall.damage), gethitvar(fall.xvel), gethitvar(fall.yvel)", "14,5.5f,6.5f"},
          {"gethitvar(fall.recover), gethitvar(fall.recovertime), gethitvar(fall.kill)",
           "15,16,17"},
          {"gethitvar(fall.envshake.time), gethitvar(fall.envshake.freq)", "18,7.5f"},
          {"gethitvar(fall.envshake.ampl), gethitvar(fall.envshake.phase)", "19,8.5f"},
          {"gethitvar(chainid), gethitvar(xveladd)", "0,undefined"},
      });
}

TEST(Trigger, HitTriggersAnswerInTheirOwnMoveType) {
  ScriptRig rig("[Statedef 1]\n" + probe("hitfall, hitover, hitshakeover") +
                probe("movecontact, moveguarded, movehit, numtarget, numtarget(7)") +
                probe("hitcount, uniqhitcount, hitpausetime"));
  gmChara& me = rig.p1();
  me.hitCount = 5;
  me.uniqHitCount = 6;
  me.hitPauseTime = 7;
  me.hitState.falling = me.hitState.hitShakeTime = 9;
  me.hitState.moveContact = 2;
  me.hitState.moveGuarded = 3;
  me.hitState.moveHit = 4;
  me.hitState.targets = {{7, &rig.p2()}, {8, &rig.p2()}};

  // Outside an attack or a hit, the triggers of both answer as if nothing had happened, though the
  // fields are set. The last probe's counts and pause time are read in any move type.
  EXPECT_EQ(rig.run(1), "0,1,1 0,0,0,0,0 5,6,7");
  me.moveType = MoveType::Attack;
  EXPECT_EQ(rig.run(1), "0,1,1 2,3,4,2,1 5,6,7");
  me.moveType = MoveType::Hit;
  // A character being hit still reads movecontact, but no longer moveguarded, movehit or its
  // targets. hitfall gives 1 for the stored 9.
  EXPECT_EQ(rig.run(1), "1,0,0 2,0,0,0,0 5,6,7");
  me.hitState.falling = me.hitState.hitShakeTime = 0;
  me.hitState.hitTime = -1;
  EXPECT_EQ(rig.run(1), "0,1,1 2,0,0,0,0 5,6,7");
}

TEST(Trigger, HitDefAttrMatchesAnAttackersAttribute) {
  const auto scene = [](ScriptRig& rig, gmChara*&) {
    rig.p1().moveType = MoveType::Attack;
    for (gmChara* chara : rig.fight().players) {
      chara->hitState.attrStateBits = kAttrCrouching;
      chara->hitState.attrAttack = kAttrSpecial | kAttrAttack;
    }
  };
  // The stored attribute is a crouching special attack. SC, NA, SA matches because C and SA are
  // both listed; SA, SA fails because its first part lists the states S and A. An empty state list
  // matches as well. Player 2 carries the same attribute but is not attacking, so both = and !=
  // give 0.
  expectValues(scene, {
                          {"(hitdefattr = SC, NA, SA), (hitdefattr != SC, NA, SA)", "1,0"},
                          {"(hitdefattr = SA, SA), (hitdefattr != SA, SA)", "0,1"},
                          {"(hitdefattr = C, NA, ST), (hitdefattr = , SA)", "0,1"},
                          {"(enemy, hitdefattr = C, SA), (enemy, hitdefattr != S, SA)", "0,0"},
                          {"parent, hitdefattr = C, SA", kUndefined},
                      });
}

// `idMember` picks the field to fill, since the two classes name it differently. The fight owns
// the objects afterwards, so they outlive this call.
template <typename Object>
void spawnWithIds(ScriptRig& rig, int Object::*idMember, const std::vector<int>& ids) {
  for (const int id : ids) {
    auto object = std::make_unique<Object>(&rig.p1());
    (*object).*idMember = id;
    rig.fight().addObject(std::move(object));
  }
}

TEST(Trigger, CountsExplodsAndProjectiles) {
  const auto scene = [](ScriptRig& rig, gmChara*&) {
    spawnWithIds(rig, &Explod::id, {4, 5});
    spawnWithIds(rig, &gmProjectile::projId, {4, 4, 0});
  };
  // Id 0 is an ordinary id here: numprojid(0) counts the one projectile that has it, not all
  // three.
  expectValues(scene, {
                          {"numexplod, numexplod(4), enemy, numexplod", "2,1,0"},
                          {"numproj, numprojid(4), numprojid(0)", "3,2,1"},
                      });
}

TEST(Trigger, SomeAnswersAreFixed) {
  // An undefined argument or a missing redirection target still makes a projectile trigger
  // undefined, although its answer is otherwise fixed.
  expectValues({
      {"tickspersecond, roundno, movereversed, canrecover", "60,1,0,0"},
      {"matchno, matchover, roundsexisted, drawgame", "1,0,1,0"},
      {"(projcontact = 0), (projguarded = 1), (projhit12 = 1), projcanceltime(1)", "0,0,0,-1"},
      {"(projhit = (1/0)), projcanceltime(1/0)", "undefined,undefined"},
      {"parent, projhit = 1", kUndefined},
  });
}

TEST(Trigger, ProjectileTimeFormsPrintTheirOperator) {
  ScriptRig rig("[Statedef 1]\n" + probe("(projhit = 1, <= 5), (projcontact = 1, > 5)") +
                probe("(projguarded = 1, = 5), (projguarded = 1, < (1/0))"));
  // Made before the run so that it catches what the triggers print.
  const console::Capture output;
  EXPECT_EQ(rig.run(1), "0,0 0,undefined");
  EXPECT_EQ(output.text(), "61\n50\n53\n");
}

TEST(Trigger, OutcomesWaitForTheRoundToEnd) {
  ScriptRig rig("[Statedef 1]\n" + probe("roundstate, gametime") +
                probe("lose, loseko, losetime, enemy, lose") +
                probe("win, winko, wintime, winperfect"));
  rig.fight().gameTime = 77;
  rig.fight().roundState = RoundState::Fighting;
  rig.p1().life = 0;
  // Life is already 0, but while the round is being fought nobody has lost.
  EXPECT_EQ(rig.run(1), "2,77 0,0,0,0 0,0,0,0");
  rig.fight().roundState = RoundState::Over;
  EXPECT_EQ(rig.run(1), "3,77 1,1,0,0 0,0,0,0");
  // loseko goes by life and losetime by the timer, so with life back at 1000 and the timer at 0
  // the same loss counts as one on time.
  rig.fight().roundTimer = 0;
  rig.p1().life = 1000;
  EXPECT_EQ(rig.run(1), "3,77 1,0,1,0 0,0,0,0");
  // Moving player 1 to the winning side turns the same ended round into a win on time.
  rig.p1().teamSide = rig.fight().getWinnerSide();
  EXPECT_EQ(rig.run(1), "3,77 0,0,0,0 1,0,1,1");
}

TEST(Trigger, TheHomeTeamDependsOnTheMode) {
  ScriptRig rig("[Statedef 1]\n" + probe("ishometeam, enemy, ishometeam"));
  // The mode is global, so it is kept here and put back after the loop for the tests that follow.
  const GameMode before = getGameMode();
  std::string answers;
  for (int mode = 0; mode < kGameModeCount; ++mode) {
    setGameMode(static_cast<GameMode>(mode));
    answers += rig.run(1) + " ";
  }
  setGameMode(before);
  // There is one pair per mode, in numeric order, and in each of the nine exactly one side is at
  // home.
  EXPECT_EQ(answers, "0,1 1,0 0,1 1,0 1,0 0,1 0,1 1,0 1,0 ");
}

}  // namespace
