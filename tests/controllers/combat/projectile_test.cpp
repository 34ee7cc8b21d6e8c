/*
 * Follows a projectile from firing to removal, by counting those of player 1 and by measuring
 * their pixels. The rig fires in its constructor, so a test begins after the projectile's first
 * frame. Flight and removal use sprites of different colours, which tells the two actions apart on
 * the screen.
 */
#include <gtest/gtest.h>

#include "controllers/combat/combat_rig.h"

namespace {

constexpr int kFlyingColour = kRigBody + 1;
constexpr int kRemovalColour = kRigBody + 2;

/// Player 1 has just fired a projectile with these lines. It is a block of 20 by 40.
struct ProjectileRig : CombatRig {
  explicit ProjectileRig(const std::string& params)
      : CombatRig({"Projectile @0; projanim = 1; " + params},
                  {.p1 = {.animations = "[Begin Action 1]\nClsn1: 1\nClsn1[0] = -99,-99,99,99\n"
                                        "0,1, 0,0, -1\n[Begin Action 2]\n0,2, 0,0, 2\n"}}) {
    play(0);
  }

  int count(int id = kAnyId) { return fight().countProjectiles(p1(), id); }
};

TEST(Projectile, HasTakenTwoStepsFromItsAnchorWhenFirstDrawn) {
  for (const auto& [params, area] : std::vector<std::pair<std::string, const char*>>{
           {"", "110,160 20x40"},
           {"offset = 20, -30; velocity = 3, 1", "136,132 20x40"},
           {"offset = 20, -30; velocity = 3; accel = 2; postype = p2", "162,130 20x40"},
           {"offset = 20, -30; velocity = 3; postype = back", "156,160 20x40"},
           {"velocity = 8, -8; velmul = 0.5", "122,144 20x40"},
           {"projscale = 2", "100,160 40x40"},
           {"projsprpriority = -1", "none"}}) {
    ProjectileRig rig(params);
    // Unmoved, the block would start at 110, 160. With offset 20, -30 and velocity 3, 1 it starts
    // at 110 + 20 + 6 = 136 and 160 - 30 + 2 = 132. From p2 everything is mirrored and the second
    // step is faster: 190 - 20 - 3 - 5 = 162.
    EXPECT_EQ(rig.areaOf(kFlyingColour), area) << params;
  }
}

TEST(Projectile, FliesThroughTheEnemyAndOffTheScreen) {
  ProjectileRig rig("projid = 7.9; velocity = 10; attr = S, NP; damage = 50");
  // Two steps have brought it from -40 to -20. Another 18 reach 160, with half the block still
  // visible, and the next one takes it to 170, wholly past the edge.
  rig.step(18);
  EXPECT_EQ(rig.count(7), 1);
  rig.step();
  EXPECT_EQ(rig.count(), 0);
  EXPECT_EQ(rig.p2().life, 1000);
}

TEST(Projectile, ThatStartsOffTheScreenIsNeverCounted) {
  CombatRig rig({"Projectile; offset = 900, 0 | Projectile | VarSet; var(0) = numproj"});
  rig.play(0);
  // numproj is read in the frame of firing, so it counts the second projectile at once and leaves
  // out the one at 900.
  EXPECT_EQ(rig.p1().var[0], vxParam(1));
  EXPECT_EQ(rig.fight().countProjectiles(rig.p1(), kAnyId), 1);
}

TEST(Projectile, PlaysItsRemovalActionWhenItsTimeIsUp) {
  ProjectileRig rig("projremovetime = 3; projremanim = 2");
  EXPECT_EQ(rig.areaOf(kRemovalColour), "none");
  // The firing frame used up two of the three steps, so one more frame starts the removal action.
  rig.step();
  EXPECT_EQ(rig.areaOf(kRemovalColour), "110,160 20x40");
  rig.step(3);
  EXPECT_EQ(rig.count(), 0);
}

TEST(Projectile, WithAMissingActionFliesUnseen) {
  ProjectileRig rig("projanim = 12345");
  rig.step(5);
  EXPECT_EQ(rig.count(), 1);
  EXPECT_EQ(rig.areaOf(kFlyingColour), "none");
}

}  // namespace
