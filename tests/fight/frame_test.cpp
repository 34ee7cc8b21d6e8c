/*
 * Checks what a fight does with its objects from frame to frame: when they run and are deleted,
 * which attacks land, and how pauses and the camera behave. FightFrame is both fixture and rig, so
 * a test calls step(), p1() and fight() as its own members. A test sets fields directly, advances
 * with step() and reads the result back. The order matters, since finished objects stay in the
 * fight until a later step deletes them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "graphics/render_state.h"
#include "stage/camera.h"
#include "support/fight_rig.h"
#include "support/pixels.h"

namespace {

class Probe : public sMicroTask_Base {
 public:
  explicit Probe(std::function<void()> onUpdate) : onUpdate_(std::move(onUpdate)) {}

  int update(int /*arg*/) override {
    onUpdate_();
    return 0;
  }
  void draw(SDL_Surface* /*target*/, int /*layer*/) override {}

 private:
  std::function<void()> onUpdate_;
};

struct FightFrame : testing::Test, FightRig {
  // The fight owns the probe. Callbacks capture by reference, so whatever they use must outlive
  // the last step().
  void spawn(std::function<void()> onUpdate) {
    fight().addObject(std::make_unique<Probe>(std::move(onUpdate)));
  }

  /// Has `attacker` hold out an attack that does 10 damage.
  gmHitDef& attackWith(gmChara& attacker) {
    attacker.changeAnim(200, 1);
    attacker.moveType = MoveType::Attack;
    attacker.updateTransform();
    gmHitDef& attack = fight().addHitDef(attacker, {});
    attack.attrStateBits = kAttrStanding;
    attack.attrAttack = kAttrNormal | kAttrAttack;
    attack.hitFlag = kHitFlagDefault;
    attack.affectTeam = AffectTeam::Enemy;
    attack.hitDamage = 10;
    attack.p1StateNo = attack.p2StateNo = attack.sparkNo = -1;
    return attack;
  }
};

}  // namespace

TEST_F(FightFrame, WhatIsSpawnedRunsInTheSameFrameAndThenInOrder) {
  std::string log;
  spawn([&] {
    // The log is empty only on the first call, so this spawns once. Frame 1 logs a, then b, then c
    // from the probe added during that frame; frame 2 repeats the three without spawning again.
    if (log.empty()) spawn([&] { log += 'c'; });
    log += 'a';
  });
  spawn([&] { log += 'b'; });
  step(2);
  EXPECT_EQ(log, "abcabc");
}

TEST_F(FightFrame, AHelperCountsOnceWhileItIsMerged) {
  spawnHelper(p1());
  spawn([&] { EXPECT_EQ(fight().countHelpers(p1(), kAnyId), 1); });
  step(2);
}

TEST_F(FightFrame, OnlyTheFinishedAreDeleted) {
  gmChara& parent = spawnHelper(p1());
  const TaskHandle<gmChara> child = &spawnHelper(parent);
  // A handle turns null when its object is deleted, where a plain pointer would dangle. The parent
  // stops being alive at finish(), but is deleted only in the next step.
  const TaskHandle<gmChara> remembered = &parent;
  step();
  parent.finish();
  EXPECT_FALSE(fight().isAlive(&parent));
  step();
  EXPECT_EQ(remembered.get(), nullptr);
  ASSERT_TRUE(fight().isAlive(child.get()));
  EXPECT_EQ(child.get()->getParent(), nullptr);
}

TEST_F(FightFrame, FinishedHelpersTakeUpTheirSidesRoomUntilTheyAreDeleted) {
  for (size_t count = 0; count < gmGameTaskGame::kMaxHelpers; ++count) {
    spawnHelper(p1()).finish();
  }
  // Each helper above is already finished, yet still fills a place until the step below. The limit
  // is per side, so player 2 still has room.
  EXPECT_FALSE(fight().addHelper(p1().createHelper()));
  EXPECT_TRUE(fight().addHelper(p2().createHelper()));
  EXPECT_EQ(fight().countHelpers(p2(), kAnyId), 1);
  step();
  EXPECT_TRUE(fight().hasRoomFor(TASK_HELPER, p1().playerIndex));
}

TEST_F(FightFrame, AnAttackWaitsForContactThenHitsEveryoneItTouchesOnce) {
  gmChara& bystander = spawnHelper(p2());
  bystander.pos.x = p2().pos.x = 100;
  step();
  attackWith(p1());
  step(3);
  // Still there after three frames without contact, so a miss does not use the attack up.
  EXPECT_EQ(fight().hitDefs.size(), 1U);

  bystander.pos.x = p2().pos.x = 40;
  step(3);
  EXPECT_EQ(p2().life, 990);
  EXPECT_EQ(bystander.life, 990);
  EXPECT_TRUE(fight().hitDefs.empty());
}

TEST_F(FightFrame, AnAttackReachesItsOwnSideOnlyIfItSaysSo) {
  const gmChara& ally = spawnHelper(p1());
  step();
  // Life carries over between the cases, so their order matters: the ally goes 1000, 990, 980 and
  // player 2 goes 990, 990, 980.
  for (const auto& [team, lives] : {std::pair{AffectTeam::Enemy, std::pair{1000, 990}},
                                    {AffectTeam::Friend, {990, 990}},
                                    {AffectTeam::Both, {980, 980}}}) {
    attackWith(p1()).affectTeam = team;
    step();
    EXPECT_EQ(std::pair(ally.life, p2().life), lives);
  }
}

TEST_F(FightFrame, RetiringSparesTheAttacksOfHelpers) {
  gmChara& helper = spawnHelper(p1());
  step();
  attackWith(p1());
  attackWith(helper);
  fight().retireHitDefs(p1());
  step();
  EXPECT_EQ(p2().life, 990);
  // The one loss of 10 could come from either attack; the target shows that it was the helper's.
  EXPECT_EQ(fight().findTarget(helper, kAnyId), &p2());
}

TEST_F(FightFrame, AnAttackDoesNotOutliveItsOwner) {
  gmChara& helper = spawnHelper(p1());
  // Out of reach, so the attack cannot vanish by hitting somebody.
  helper.pos.x = -150;
  step();
  attackWith(helper);
  helper.finish();
  step();
  EXPECT_TRUE(fight().hitDefs.empty());
}

TEST_F(FightFrame, TheCameraFollowsAFighterUnlessItsScreenBoundForbids) {
  step();
  p1().pos.x = 100;
  p2().pos.x = 200;
  p2().setScreenBound(true, false, false);
  step();
  const float held = getCamera().x;
  step();
  EXPECT_GT(getCamera().x, held);
}

TEST_F(FightFrame, GameTimeStandsStillFromTheFirstFrameOfAPauseToTheLast) {
  fight().setPause(p1(), PauseKind::Pause, 3, false);
  EXPECT_FALSE(isBackgroundPaused());
  // A pause of 3 takes four frames, and game time stands still in all of them.
  step(4);
  EXPECT_EQ(fight().pauseKind, PauseKind::None);
  EXPECT_EQ(fight().gameTime, 0);
  step();
  EXPECT_EQ(fight().gameTime, 1);
}

TEST_F(FightFrame, APauseResumesInTheDarkAfterASuperPause) {
  fight().setPause(p1(), PauseKind::Pause, 30, false);
  step(10);
  fight().setPause(spawnHelper(p2()), PauseKind::SuperPause, 20, true);
  EXPECT_EQ(fight().superPauseRoot.get(), &p2());
  // A super pause of 20 takes 21 frames. The pause below it has used 10 of its 30 by then and does
  // not run on meanwhile, so 20 are left, which take another 21 frames.
  step(21);
  EXPECT_EQ(fight().pauseKind, PauseKind::Pause);
  EXPECT_EQ(fight().pauseTime, 20);
  EXPECT_EQ(fight().superPauseRoot.get(), nullptr);
  EXPECT_TRUE(isBackgroundPaused());
  step(21);
  EXPECT_EQ(fight().pauseKind, PauseKind::None);
  EXPECT_FALSE(isBackgroundPaused());
  EXPECT_EQ(getTint().multiplier, 128);
  step();
  EXPECT_FALSE(getTint().isActive());
}

TEST_F(FightFrame, APauseCutsASuperPauseShortAndNoneClearsBoth) {
  fight().setPause(p1(), PauseKind::SuperPause, 9, true);
  fight().setPause(p2(), PauseKind::Pause, 0, true);
  // The time left is kept although the super pause no longer rules; only PauseKind::None resets
  // it, whatever duration is passed along.
  EXPECT_EQ(fight().superPauseTime, 9);
  EXPECT_EQ(fight().superPauseRoot.get(), nullptr);
  EXPECT_FALSE(isBackgroundPaused());
  fight().setPause(p2(), PauseKind::None, 5, true);
  EXPECT_EQ(fight().superPauseTime, 0);
  EXPECT_EQ(fight().pauseKind, PauseKind::None);
}

TEST(FightDraw, TheStageLiesAroundTheFightersUntilItsLayersAreAssertedAway) {
  FightRig rig({.stage = "[BG back]\nstart = 0,100\nspriteno = 0,0\n"
                         "[BG front]\nstart = -40,190\nspriteno = 0,0\nlayerno = 1\n"});
  // Stage x 0 is screen column 160. The second pixel, at -40 + 160 = 120, lies where the front
  // layer covers player 1, so the body shows there once that layer is gone. Hiding the background
  // removes both layers.
  const auto shown = [&](int flags) {
    rig.p2().assertSpecialFlags = flags;
    rig.draw();
    return std::pair{pixelAt(160, 100), pixelAt(120, 190)};
  };
  rig.skipToFighting();
  const uint16_t stage = pixelOfIndex(kRigEffect);
  EXPECT_EQ(shown(0), std::pair(stage, stage));
  EXPECT_EQ(shown(kAssertNoFG), std::pair(stage, pixelOfIndex(kRigBody)));
  EXPECT_EQ(shown(kAssertNoBG), std::pair(uint16_t{0}, pixelOfIndex(kRigBody)));
}
