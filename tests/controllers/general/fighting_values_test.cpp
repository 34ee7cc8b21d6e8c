/*
 * Checks how life, power and the damage multipliers react to ordinary, huge and undefined values.
 * Every case starts from a set life or power, or from the rig's own multipliers, runs one frame
 * and reads the value back.
 */
#include <gtest/gtest.h>

#include "controllers/controller_cases.h"

namespace {

// The defence multiplier scales the loss: -100 at 2 takes 200, and -7 at 0.5 takes 3.5, cut to 3.
// `absolute` skips it. exp(999) * 0 is NaN, and then the 5 counts unscaled. Huge heals must end at
// the maximum instead of wrapping round to a negative life.
TEST(Life, StaysWithinItsLimitsAndAHugeHealNeverKills) {
  expectCases([](FightRig& rig) { rig.p1().life = 500; },
              [](FightRig& rig) { return show(rig.p1().life); },
              {{"DefenceMulSet; value = 2 | LifeAdd; value = -100", "300"},
               {"DefenceMulSet; value = 2 | LifeAdd; value = -100; absolute = 1", "400"},
               {"DefenceMulSet; value = 0.5 | LifeAdd; value = -7", "497"},
               {"LifeAdd; value = -1000", "0"},
               {"LifeAdd; value = -1000; kill = 0", "1"},
               {"LifeAdd; value = 2147483647", "1000"},
               {"LifeAdd; value = 9999999999.0", "1000"},
               {"DefenceMulSet; value = 4 | LifeAdd; value = 2147483647", "1000"},
               {"DefenceMulSet; value = exp(999) * 0 | LifeAdd; value = 5", "505"},
               {"LifeAdd; kill = 0", "500 stop"},
               {"LifeSet; value = 20.9", "20"},
               {"LifeSet; value = -2147483647", "0"},
               {"LifeSet; value = 9999999999.0", "1000"},
               {"LifeSet; value = 1/0", "500 stop"}});
}

// Power is held between 0 and 3000 except by SuperPause, which lets 400 - 1000 stand as -600 but
// still stops at the largest int. An undefined PowerSet gives 0, whereas a missing value stops the
// state.
TEST(Power, StaysWithinItsLimitsExceptInASuperPause) {
  expectCases([](FightRig& rig) { rig.p1().power = 400; },
              [](FightRig& rig) { return show(rig.p1().power); },
              {{"PowerAdd; value = 25", "425"},
               {"PowerAdd; value = -500", "0"},
               {"PowerAdd; value = 2147483647", "3000"},
               {"PowerAdd", "400 stop"},
               {"PowerSet; value = 25", "25"},
               {"PowerSet; value = 99999", "3000"},
               {"PowerSet; value = 1/0", "0"},
               {"PowerSet", "400 stop"},
               {"SuperPause; poweradd = -1000", "-600"},
               {"SuperPause; poweradd = 2147483647", "2147483647"}});
}

TEST(Multipliers, AreStoredAsGivenAndTheGuardDistanceIsTruncated) {
  expectCases(
      [](FightRig& rig) {
        return show(rig.p1().attackMul, rig.p1().defenceMul, rig.p1().hitState.attackDist);
      },
      {{"AttackMulSet; value = -1.5 | DefenceMulSet; value = 0 | AttackDist; value = 15.7",
        "-1.5 0 15"},
       {"AttackMulSet | DefenceMulSet | AttackDist", "1 1 -999"}});
}

}  // namespace
