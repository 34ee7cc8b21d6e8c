/*
 * Checks what a character's own controllers make of an attack by player 1. Player 2 is given a
 * state with the controllers under test, move 0 makes its HitDef active, and the following frame
 * lets it land. The outcome is read from player 2's life, velocity or state number, while the
 * HitOverride test looks at the stored slots instead.
 */
#include <gmock/gmock.h>

#include "controllers/combat/combat_rig.h"

namespace {

using testing::ElementsAre;

/// Player 2 runs `controllers` as it is hit by an attack with these lines.
struct GetHitRig : CombatRig {
  GetHitRig(const std::string& attack, const std::string& controllers)
      : CombatRig({"HitDef @0; attr = S, NA; " + attack},
                  {.p2 = {.states = hitStateOf(kStateHitStanding, controllers)}}) {}
};

std::string attrWithCodes(int count) {
  std::string text = "S";
  while (count-- > 0) text += ", NA";
  return text;
}

TEST(GetHit, FallDamageIsAddedToAFallingCharacter) {
  struct Row {
    const char* attack;
    int life;
    const char* controllers = "HitFallDamage @0";
  };
  for (const Row& row :
       {Row{"fall = 1; fall.damage = -40", 460},
        {"fall = 0; fall.damage = -40", 500},
        {"fall = 1; fall.damage = -40", 500, "StateTypeSet; movetype = I | HitFallDamage"},
        {"fall = 0; fall.damage = -40", 460, "HitFallSet; value = 7 | HitFallDamage"},
        {"fall = 1; fall.damage = -900", 0},
        {"fall = 1; fall.damage = -900; fall.kill = 0", 1},
        {"fall = 1; fall.damage = 2147483647", 1000},
        {"fall = 1; fall.damage = 9999999999.0", 1000}}) {
    GetHitRig rig(row.attack, row.controllers);
    rig.p2().life = 500;
    rig.land(0);
    EXPECT_EQ(rig.p2().life, row.life) << row.attack << " | " << row.controllers;
  }
}

TEST(GetHit, VelocitiesComeFromTheHit) {
  struct Row {
    const char* controllers;
    sVECTOR vel;
  };
  // HitVelSet reads x and y as whole-number switches: 0.9 becomes 0, so x keeps its 10. HitFallVel
  // without an xvel keeps x too, and -4.5 is the default y velocity of a fall.
  for (const Row& row : {Row{"HitVelSet; x = 1", {-6, 20}},
                         {"HitVelSet; x = 0.9; y = 1", {10, -2}},
                         {"HitFallSet | HitFallVel", {10, -4.5}},
                         {"HitFallSet; value = -1; xvel = 3; yvel = 4 | HitFallVel", {3, 4}},
                         {"HitFallSet; value = 1/0 | HitFallVel", {10, 20}}}) {
    GetHitRig rig("fall = 1; ground.velocity = -6, -2", row.controllers);
    rig.p2().vel = {10, 20};
    rig.land(0);
    EXPECT_EQ(rig.p2().vel, row.vel) << row.controllers;
  }
}

TEST(NotHitBy, RefusesWhatItNamesUntilItsTimeIsUp) {
  struct Row {
    std::string params;
    int framesUntilHit;
  };
  for (const Row& row : {Row{"value = SCA", 2},
                         {"value = SCA; time = 4", 5},
                         {"value2 = , SP, NA; time = 4", 5},
                         {"value = , SP; time = 4", 1},
                         {"time = 1/0; value = " + attrWithCodes(29), 2},
                         {"value2 = SCA; value = " + attrWithCodes(30), 1}}) {
    CombatRig rig({"HitDef @0; attr = S, NA; damage = 1"},
                  {.p2 = {.states = attackStateOf(1, "NotHitBy @0; " + row.params)}});
    // A requested state starts within the frame that play(0) runs, so both fighters begin
    // together. A refusal of n frames shows as n + 1 counted frames: time = 4 gives 5, and the
    // default time of 1 gives 2.
    rig.p2().requestedStateNo = 1;
    rig.play(0);
    int frames = 0;
    for (; rig.p2().life == 1000 && frames < 10; ++frames) rig.step();
    EXPECT_EQ(frames, row.framesUntilHit) << row.params;
  }
}

TEST(HitOverride, FillsOneSlotAndNothingBeyondIt) {
  CombatRig rig(
      {"HitOverride; attr = SA, NA | HitOverride; slot = 8; attr = S, NA"
       " | HitOverride; slot = -1; attr = S, NA | HitOverride; slot = 1"
       " | HitOverride; slot = 2.7; stateno = 9; time = 8; forceair = 5; attr = " +
       attrWithCodes(40)});
  rig.play(0);
  const auto& slots = rig.p1().hitState.overrides;
  EXPECT_THAT(std::span(slots[0].attrWords).first(3), ElementsAre(5, 0x11, -1));
  EXPECT_EQ(std::tuple(slots[0].stateNo, slots[0].time, slots[0].flag), std::tuple(-1, 1, false));
  // The 40 codes are cut to 31. With the state word before them and the closing -1 after them they
  // fill 33 words.
  EXPECT_THAT(std::span(slots[2].attrWords).subspan(31), ElementsAre(0x11, -1));
  EXPECT_EQ(std::tuple(slots[2].stateNo, slots[2].time, slots[2].flag), std::tuple(9, 8, true));
  // Slots 0 and 2 hold times 1 and 8. Six zeros among the rest show that slot 8, slot -1 and the
  // override without an attr stored nothing.
  EXPECT_EQ(std::ranges::count(slots, 0, &HitOverride::time), 6);
}

TEST(Defence, HitByReversalDefAndHitOverrideStopNoHit) {
  const std::string parry =
      "HitBy @0; value = A, HT; time = 9 | ReversalDef @0; reversal.attr = SCA, NA"
      " | HitOverride @0; attr = SCA, NA; time = 9; stateno = 7";
  CombatRig rig({"HitDef @0; attr = S, NA"}, {.p2 = {.states = attackStateOf(1, parry)}});
  rig.enterState(rig.p2(), 1);
  // Proves that player 2's controllers ran, so the hit state below can't come from an override
  // that was never set.
  EXPECT_EQ(rig.p2().hitState.overrides[0].stateNo, 7);
  rig.land(0);
  EXPECT_EQ(rig.p2().stateNo, kStateHitStanding);
}

}  // namespace
