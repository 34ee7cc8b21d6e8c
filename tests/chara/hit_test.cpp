/*
 * Checks how a character answers an attack: whether it is hit, guards or is left alone, and which
 * values then reach both sides. `Clash` places two fighters in reach of each other with an attack
 * that would land, and a test changes one thing before `strike` applies it. The yes-or-no rules
 * are tables of small arranging functions, each run on a new clash. The effects are read from the
 * defender's hit state, the requested states, the mixer, the camera and the screen.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <numbers>

#include "chara/explod.h"
#include "stage/camera.h"
#include "support/fight_rig.h"
#include "support/pixels.h"

namespace {

enum class Outcome { Nothing, Hit, Guard };

constexpr int kEveryStance = kHitFlagDefault | kHitFlagDown;

/// Player 1's attack box is over player 2. Every number of `attack` differs from the others.
struct Clash {
  // The state scripts go to one player each, so a test can give both a state of the same number.
  // Player 2's constants add a 9 that none of the attack's fields contains.
  explicit Clash(const std::string& p1States = "", const std::string& p2States = "")
      : rig({.p1 = {.states = p1States},
             .p2 = {.states = p2States, .constants = "[Data]\nko.echo = 9\n"}}) {
    // The fighters go through one update before the attacker is put into the action with the
    // attack box.
    rig.step();
    attacker.changeAnim(200, 1);
    attack.owner = &attacker;
    attack.hitFlag = attack.guardFlag = kEveryStance;
    attack.attrAttack = kAttrNormal | kAttrAttack;
    attack.affectTeam = AffectTeam::Enemy;
    // With -1 the attack names no custom state, no spark and, in the next line, no sound; tests
    // that need one set it themselves.
    attack.p1StateNo = attack.p2StateNo = attack.sparkNo = attack.guardSparkNo = -1;
    attack.hitSound = attack.guardSound = {-1, 0};
    attack.kill = attack.guardKill = attack.numHits = 1;
    attack.hitDamage = 100;
    attack.guardDamage = 10;
    attack.groundType = HitTypeCode::High;
    attack.airType = HitTypeCode::Low;
    attack.pauseTime = {11, 12};
    attack.guardPauseTime = {13, 14};
    attack.groundHitTime = 21;
    attack.airHitTime = 22;
    attack.downHitTime = 23;
    attack.guardHitTime = 24;
    attack.groundSlideTime = 31;
    attack.guardSlideTime = 32;
    attack.guardCtrlTime = 41;
    attack.airGuardCtrlTime = 42;
    attack.groundVelocity = {-1, -2};
    attack.airVelocity = {-3, -4};
    attack.downVelocity = {-5, -6};
    attack.airGuardVelocity = {-7, -8};
    attack.airFall = 1;
  }

  // The one command that a guard needs here; without it the defender takes the hit.
  void holdBack() { defender.activeCommands = {"holdback"}; }

  Outcome strike() {
    // The boxes are tested where the matrices place them, so any move, turn or scaling that a test
    // made since the last step has to be worked in first.
    attacker.updateTransform();
    defender.updateTransform();
    if (!defender.applyHitDef(attack)) return Outcome::Nothing;
    // A refused attack leaves `guarded` as it was, so it is read only after the attack was
    // accepted.
    return defender.hitState.guarded ? Outcome::Guard : Outcome::Hit;
  }

  // Must stay ahead of the references below, which are bound to its fighters while the clash is
  // being built.
  FightRig rig;
  gmChara& attacker = rig.p1();
  gmChara& defender = rig.p2();
  gmHitDef attack;
};

struct Case {
  const char* name;
  Outcome outcome;
  std::function<void(Clash&)> arrange;
};

void expectOutcomes(std::initializer_list<Case> cases, bool holdsBack) {
  for (const Case& each : cases) {
    Clash clash;
    // Comes before the arrangement, so that a case can take the command away again.
    if (holdsBack) clash.holdBack();
    each.arrange(clash);
    EXPECT_EQ(clash.strike(), each.outcome) << each.name;
  }
}

// Fills the second of the slots; the time applies to it from outside, with -1 and 1 both counting
// as active and 0 as run out.
void protect(Clash& clash, int time, const NotHitBySlot& slot) {
  clash.defender.hitState.notHitByTime = time;
  clash.defender.hitState.notHitBy[1] = slot;
}

// The flag is always the defender's. What the cases vary is who started the pause: only the
// defender's own one protects it.
void startUnhittableSuperPause(Clash& clash, gmChara& starter) {
  clash.defender.superPauseUnhittable = true;
  clash.rig.fight().setPause(starter, PauseKind::SuperPause, 5, true);
}

TEST(Hits, AreRefusedByFlagsImmunitiesAndTeams) {
  using enum Outcome;
  constexpr int kUpright = kAttrStanding | kAttrCrouching;
  expectOutcomes(
      {
          {"no owner", Nothing, [](Clash& c) { c.attack.owner = {}; }},
          {"flag of another stance", Nothing, [](Clash& c) { c.attack.hitFlag = kHitFlagLow; }},
          {"friends only", Nothing, [](Clash& c) { c.attack.affectTeam = AffectTeam::Friend; }},
          {"both teams", Hit, [](Clash& c) { c.attack.affectTeam = AffectTeam::Both; }},
          {"every stance", Nothing, [](Clash& c) { protect(c, -1, {kUpright | kAttrAir}); }},
          {"all but air", Hit, [](Clash& c) { protect(c, 1, {kUpright}); }},
          {"listed class", Nothing,
           [](Clash& c) {
             // The attack is a normal one, class 0x11, and is found in second place. In the next
             // case a 0 comes before it and ends the list, so it is not found.
             protect(c, 1, {0, {0x12, 0x11}});
           }},
          {"class past the end", Hit,
           [](Clash& c) {
             protect(c, 1, {0, {0x12, 0, 0x11}});
           }},
          {"immunity run out", Hit,
           [](Clash& c) {
             protect(c, 0, {0, {0x11}});
           }},
          {"own SuperPause", Nothing, [](Clash& c) { startUnhittableSuperPause(c, c.defender); }},
          {"other's SuperPause", Hit, [](Clash& c) { startUnhittableSuperPause(c, c.attacker); }},
      },
      false);
}

TEST(Hits, NeedTheBoxesToMeetAsTheyArePlaced) {
  using enum Outcome;
  constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
  expectOutcomes(
      {
          {"edges touch", Hit, [](Clash& c) { c.defender.pos.x = 70; }},
          {"just apart", Nothing, [](Clash& c) { c.defender.pos.x = 70.5f; }},
          {"above", Nothing, [](Clash& c) { c.defender.pos.y = -41; }},
          {"facing away", Nothing, [](Clash& c) { c.attacker.facing = -1; }},
          {"turned", Nothing,
           [](Clash& c) {
             c.attacker.angleDraw = {true, kQuarterTurn};
           }},
          {"shrunk", Nothing,
           [](Clash& c) {
             c.attacker.angleDraw = {true, 0, 0.5f};
           }},
          {"no body box", Nothing, [](Clash& c) { c.defender.changeAnim(300, 1); }},
          {"nowhere", Nothing, [](Clash& c) { c.defender.pos.x = NAN; }},
          {"owner finished", Nothing, [](Clash& c) { c.attacker.finish(); }},
      },
      false);
}

TEST(Hits, AreGuardedOnlyWhenEverythingAllowsIt) {
  using enum Outcome;
  const auto asserting = [](int flag) {
    // Captures the flag by value, because the function is called long after `asserting` has
    // returned.
    return [flag](Clash& c) { c.defender.assertSpecialFlags = flag; };
  };
  expectOutcomes(
      {
          {"no control", Hit, [](Clash& c) { c.defender.ctrl = false; }},
          {"must be guarded low", Hit, [](Clash& c) { c.attack.guardFlag = kHitFlagLow; }},
          {"unguardable", Hit, asserting(kAssertUnguardable)},
          {"no standing guard", Hit, asserting(kAssertNoStandGuard)},
          {"no other guards", Guard, asserting(kAssertNoCrouchGuard | kAssertNoAirGuard)},
          {"still in guard", Guard,
           [](Clash& c) {
             // A defender already guarding needs neither the command nor control to guard the next
             // attack as well.
             c.defender.activeCommands.clear();
             c.defender.ctrl = false;
             c.defender.hitState.guarded = 1;
           }},
      },
      true);
}

TEST(Hits, AHelperNeverTouchesItsOwnFighter) {
  Clash clash;
  gmChara& helper = clash.rig.spawnHelper(clash.defender);
  helper.changeAnim(200, 1);
  helper.updateTransform();
  clash.attack.owner = &helper;
  // With both teams affected, the refusal cannot come from the team rule. The sibling below is hit
  // by the same attack, so the exception covers the helper's own fighter and not its whole family.
  clash.attack.affectTeam = AffectTeam::Both;
  EXPECT_EQ(clash.strike(), Outcome::Nothing);

  gmChara& sibling = clash.rig.spawnHelper(clash.defender);
  sibling.updateTransform();
  EXPECT_TRUE(sibling.applyHitDef(clash.attack));
}

TEST(Hits, PassOnTheValuesOfTheDefendersStance) {
  struct Row {
    bool guards;
    StateType stance;
    // State, shake, hit, slide, control and recover times, falling, life, the attacker's pause.
    std::array<int, 9> numbers;
    sVECTOR hitVelocity;
  };
  using enum StateType;
  // As the attack's fields all differ, a number shows its source: an airborne hit has 32 and 42,
  // the slide time of a guard and the control time of an air guard, and an air guard has 22, the
  // hit time in the air. A lying defender that guards gets no state, times or speed from the
  // attack, yet it loses life and the attacker still pauses for 13.
  for (const Row& row : std::initializer_list<Row>{
           {false, Standing, {5000, 12, 21, 31, 41, 9, 0, 900, 11}, {-1, -2}},
           {false, Crouching, {5010, 12, 21, 31, 41, 9, 0, 900, 11}, {-1, -2}},
           {false, Air, {5020, 12, 22, 32, 42, 0, 1, 900, 11}, {-3, -4}},
           {false, Lying, {5080, 12, 23, 31, 41, 9, 0, 900, 11}, {-5, -6}},
           {true, Standing, {150, 14, 24, 32, 41, 9, 0, 990, 13}, {-1, -2}},
           {true, Crouching, {152, 14, 24, 32, 41, 9, 0, 990, 13}, {-1, -2}},
           {true, Air, {154, 14, 22, 0, 42, 9, 0, 990, 13}, {-7, -8}},
           {true, Lying, {190, 0, -1, 0, 0, 0, 0, 990, 13}, {0, 0}},
       }) {
    // A new clash for each row keeps the life, the states and the counts of one from showing up in
    // the next.
    Clash clash;
    gmChara& defender = clash.defender;
    defender.stateType = row.stance;
    if (row.guards) clash.holdBack();
    clash.strike();

    const gmHitDef& got = defender.hitState;
    EXPECT_EQ((std::array{defender.requestedStateNo, got.hitShakeTime, got.hitTime, got.slideTime,
                          got.ctrlTime, got.recoverTime, got.falling, defender.life,
                          clash.attacker.hitPauseTime}),
              row.numbers);
    EXPECT_EQ(got.hitVelocity, row.hitVelocity);
    // The defender faces left, which turns a speed along its facing into the opposite one on the
    // screen.
    EXPECT_EQ(got.gotVelocity.x, -row.hitVelocity.x);
    EXPECT_EQ(clash.attacker.hitState.moveGuarded, row.guards);
    // Compares a count with a truth value: 1 after a hit, 0 after a guard.
    EXPECT_EQ(clash.attacker.hitCount, !row.guards);
    EXPECT_EQ(clash.rig.fight().findTarget(clash.attacker, 0), &defender);
  }
}

TEST(Hits, TripsHaveAStateOfTheirOwnAndTypeNoneHasNone) {
  Clash clash;
  // None has to come first. It requests no state, and the intro's number would be gone once the
  // trip had asked for its own.
  for (const auto& [type, state] :
       {std::pair{HitTypeCode::None, kStateIntro}, {HitTypeCode::Trip, kStateHitTripped}}) {
    clash.attack.groundType = type;
    clash.strike();
    EXPECT_EQ(clash.defender.requestedStateNo, state);
  }
}

TEST(Hits, TurnBothSidesBeforeTheVelocityIsTakenButGuardsTurnNobody) {
  Clash clash;
  clash.attack.p1Facing = clash.attack.p2Facing = -1;
  const auto facings = [&] { return std::pair{clash.attacker.facing, clash.defender.facing}; };
  clash.holdBack();
  clash.strike();
  // The guard leaves both facings as they were at the start, so the hit that follows turns them
  // from there.
  EXPECT_EQ(facings(), std::pair(1, -1));

  clash.defender.activeCommands.clear();
  clash.strike();
  EXPECT_EQ(facings(), std::pair(-1, 1));
  // The defender now faces right, so both speeds agree in sign; taken before the turn, this one
  // would have been 1.
  EXPECT_EQ(clash.defender.hitState.gotVelocity.x, -1);
  EXPECT_EQ(clash.defender.hitState.hitVelocity.x, -1);
}

TEST(Hits, DamageIsDividedByDefenceAndNeverWraps) {
  struct Row {
    int damage;
    float defence;
    int kill;
    int life;
  };
  Clash clash;
  // 100 / 3 takes 33 from 500. A defence of 0 or NaN counts as 1. Without `kill` the last point of
  // life stays. Negative damage heals, up to the full 1000, and a quotient too large for an int
  // takes everything instead of wrapping into a gain.
  for (const Row& row : std::initializer_list<Row>{{100, 3, 1, 467},
                                                   {100, 0, 1, 400},
                                                   {100, NAN, 1, 400},
                                                   {500, 1, 1, 0},
                                                   {500, 1, 0, 1},
                                                   {INT_MIN, 1, 1, 1000},
                                                   {INT_MAX, 1e-30f, 1, 0}}) {
    // The clash is shared by all rows, so the life has to be filled up again each time.
    clash.defender.life = 500;
    clash.defender.defenceMul = row.defence;
    clash.attack.hitDamage = row.damage;
    clash.attack.kill = row.kill;
    clash.strike();
    EXPECT_EQ(clash.defender.life, row.life) << row.damage << " / " << row.defence;
  }
}

TEST(Hits, CustomStatesAreEnteredAtOnceAndLastUntilThePlainHit) {
  // Both players have a state 710, but of different types: a crouching defender proves that it
  // runs the attacker's one.
  Clash clash("[Statedef 700]\nctrl = 0\n[Statedef 710]\ntype = C\n", "[Statedef 710]\ntype = A\n");
  clash.attack.p1StateNo = 700;
  clash.attack.p2StateNo = 710;
  clash.strike();
  // No step lies between the strike and this check, so the state's `ctrl = 0` has been applied
  // within the strike.
  EXPECT_FALSE(clash.attacker.ctrl);
  EXPECT_EQ(clash.defender.stateType, StateType::Crouching);

  // With no state given, the next hit returns the defender to its own states.
  clash.attack.p2StateNo = -1;
  clash.strike();
  EXPECT_TRUE(clash.defender.isInOwnStates());
}

TEST(Hits, AreSeenAndHeard) {
  Clash clash;
  clash.attack.sparkNo = clash.attack.guardSparkNo = 0;
  clash.attack.sparkCommon = clash.attack.guardSparkCommon = 1;
  clash.attack.sparkXY = {20, -100};
  clash.attack.hitSound = {1, 0};
  clash.attack.envShakeTime = 7;

  // The guard goes first, while the mixer is still silent: its sound is -1, so a channel in use
  // would mean that the hit's sound was played.
  clash.holdBack();
  clash.strike();
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_EQ(getCamera().getShake().shakeTime, 0);

  clash.defender.activeCommands.clear();
  // A voice of the defender's own, which the hit has to cut off.
  const int voice = clash.defender.playSound(0, 0, 0, 0);
  clash.strike();
  EXPECT_FALSE(Mix_Playing(voice));
  // Counts the busy channels: just the hit's sound is left.
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_EQ(getCamera().getShake().shakeTime, 7);

  clash.rig.step();
  clash.rig.draw();
  // Both sparks are still there, the guard's on the attacker's side of the defender. For the hit,
  // the offset of 20 runs along the attacker's facing from player 2 at 40, which gives the 60 in
  // the next line.
  EXPECT_EQ(pixelAt(160 + 5, 98), pixelOfIndex(kRigEffect)) << "ahead of the guard";
  EXPECT_EQ(pixelAt(160 + 60, 98), pixelOfIndex(kRigEffect)) << "along the attacker's facing";
}

TEST(Hits, AMissWithinTheAttackDistanceStartsAGuard) {
  Clash clash;
  // An action whose boxes do not reach, so each strike is a miss; the defender reacts to the
  // attacking move type and the distance alone.
  clash.attacker.changeAnim(0, 1);
  clash.attacker.moveType = MoveType::Attack;
  clash.holdBack();
  // The fighters are 80 apart, and the limit itself still counts. The shorter distance comes
  // first, as the requested state stays once a guard has started.
  for (const auto& [distance, state] : {std::pair{79.0f, kStateIntro}, {80.0f, kStateGuardStart}}) {
    clash.attacker.hitState.attackDist = distance;
    EXPECT_EQ(clash.strike(), Outcome::Nothing);
    EXPECT_EQ(clash.defender.requestedStateNo, state);
  }
}

}  // namespace
