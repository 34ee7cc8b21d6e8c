#include <gmock/gmock.h>

#include "controllers/combat/combat_rig.h"

namespace {

using testing::ElementsAre;

/// Player 2 runs `controllers` as it is hit by an attack with these lines.
struct GetHitRig : CombatRig {
  GetHitRig(Lines attack, const std::string& controllers, const std::string& moveType = "H")
      : CombatRig({once("HitDef", withAttr(std::move(attack)))},
                  {.p2 = {.states = "[Statedef 5000]\nmovetype = " + moveType + "\n" +
                                    controllers}}) {}

  static Lines withAttr(Lines lines) {
    lines.push_back("attr = S, NA");
    return lines;
  }
};

std::string attrWithCodes(int count) {
  std::string text = "S";
  while (count-- > 0) text += ", NA";
  return text;
}

TEST(GetHit, FallDamageIsAddedToAFallingCharacter) {
  struct Row {
    Lines attack;
    const char* moveType;
    int life;
  };
  for (const Row& row : {Row{{"fall = 1", "fall.damage = -40"}, "H", 460},
                         {{"fall = 0", "fall.damage = -40"}, "H", 500},
                         {{"fall = 1", "fall.damage = -40"}, "I", 500},
                         {{"fall = 1", "fall.damage = -900"}, "H", 0},
                         {{"fall = 1", "fall.damage = -900", "fall.kill = 0"}, "H", 1},
                         {{"fall = 1", "fall.damage = 2147483647"}, "H", 1000}}) {
    GetHitRig rig(row.attack, once("HitFallDamage"), row.moveType);
    rig.p2().life = 500;
    rig.land(0);
    EXPECT_EQ(rig.p2().life, row.life) << testing::PrintToString(row.attack);
  }
}

TEST(GetHit, VelocitiesComeFromTheHit) {
  struct Row {
    std::string controllers;
    sVECTOR vel;
  };
  const auto fallAfter = [](const Lines& set) {
    return once("HitFallSet", set) + once("HitFallVel");
  };
  for (const Row& row : {Row{once("HitVelSet", {"x = 1"}), {-6, 20}},
                         {once("HitVelSet", {"x = 0.9", "y = 1"}), {10, -2}},
                         {fallAfter({}), {10, -4.5}},
                         {fallAfter({"value = -1", "xvel = 3", "yvel = 4"}), {3, 4}},
                         {fallAfter({"value = 1/0"}), {10, 20}}}) {
    GetHitRig rig({"fall = 1", "ground.velocity = -6, -2"}, row.controllers);
    rig.p2().vel = {10, 20};
    rig.land(0);
    EXPECT_EQ(rig.p2().vel, row.vel) << row.controllers;
  }
}

TEST(NotHitBy, RefusesWhatItNamesUntilItsTimeIsUp) {
  struct Row {
    Lines params;
    int framesUntilHit;
  };
  for (const Row& row : {Row{{"value = SCA"}, 2},
                         {{"value = SCA", "time = 4"}, 5},
                         {{"value2 = , SP, NA", "time = 4"}, 5},
                         {{"value = , SP", "time = 4"}, 1},
                         {{"value = " + attrWithCodes(29), "time = 1/0"}, 2},
                         {{"value = " + attrWithCodes(30), "value2 = SCA"}, 1}}) {
    CombatRig rig({once("HitDef", {"attr = S, NA", "damage = 1"})},
                  {.p2 = {.states = attackState(1, once("NotHitBy", row.params))}});
    rig.p2().requestedStateNo = 1;
    rig.play(0);
    int frames = 0;
    for (; rig.p2().life == 1000 && frames < 10; ++frames) rig.step();
    EXPECT_EQ(frames, row.framesUntilHit) << testing::PrintToString(row.params);
  }
}

TEST(HitOverride, FillsOneSlotAndNothingBeyondIt) {
  CombatRig rig({once("HitOverride", {"attr = SA, NA"}) +
                 once("HitOverride", {"slot = 2.7", "attr = " + attrWithCodes(40), "stateno = 9",
                                      "time = 8", "forceair = 5"}) +
                 once("HitOverride", {"slot = 8", "attr = S, NA"}) +
                 once("HitOverride", {"slot = -1", "attr = S, NA"}) +
                 once("HitOverride", {"slot = 1"})});
  rig.play(0);
  const auto& slots = rig.p1().hitState.overrides;
  EXPECT_THAT(std::span(slots[0].attrWords).first(3), ElementsAre(5, 0x11, -1));
  EXPECT_EQ(std::tuple(slots[0].stateNo, slots[0].time, slots[0].flag), std::tuple(-1, 1, false));
  EXPECT_THAT(std::span(slots[2].attrWords).subspan(31), ElementsAre(0x11, -1));
  EXPECT_EQ(std::tuple(slots[2].stateNo, slots[2].time, slots[2].flag), std::tuple(9, 8, true));
  EXPECT_EQ(std::ranges::count(slots, 0, &HitOverride::time), 6);
}

TEST(Defence, HitByReversalDefAndHitOverrideStopNoHit) {
  const std::string parry = once("HitBy", {"value = A, HT", "time = 9"}) +
                            once("ReversalDef", {"reversal.attr = SCA, NA"}) +
                            once("HitOverride", {"attr = SCA, NA", "time = 9", "stateno = 7"});
  CombatRig rig({once("HitDef", {"attr = S, NA"})}, {.p2 = {.states = attackState(1, parry)}});
  rig.enterState(rig.p2(), 1);
  EXPECT_EQ(rig.p2().hitState.overrides[0].stateNo, 7);
  rig.land(0);
  EXPECT_EQ(rig.p2().stateNo, kStateHitStanding);
}

}  // namespace
