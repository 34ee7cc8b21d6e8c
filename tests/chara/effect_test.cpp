/*
 * Checks how long explods and projectiles live, how they move and what they draw. Most tests build
 * an effect on the stack or the heap with a character of the rig as its creator, and call its
 * `update` by hand, so the fight does not advance it as well. Lifetimes are compared as the number
 * of the update that finishes the object, and movement by positions worked out from speed and
 * acceleration.
 */
#include <gtest/gtest.h>

#include "chara/explod.h"
#include "chara/projectile.h"
#include "graphics/render_state.h"
#include "stage/camera.h"
#include "support/fight_rig.h"
#include "support/pixels.h"

namespace {

constexpr int kEndlessAction = 0;
constexpr int kNineTickAction = 300;
constexpr int kMissingAction = 12345;
// Ends the count for objects that would never finish; the tests read it as no end at all.
constexpr int kForEver = 100;

/// The number of the update that finishes `object`, or `kForEver`.
int updatesToFinish(sMicroTask_Base& object) {
  int updates = 0;
  for (; !object.isFinished() && updates < kForEver; ++updates) object.update(1);
  return updates;
}

// Moves 1 pixel in each update that it may move in, so its x tells how many of them a pause let
// through.
std::unique_ptr<Explod> drifting(gmChara& creator) {
  auto explod = std::make_unique<Explod>(&creator);
  explod->play(kEndlessAction);
  explod->removeTime = 10;
  explod->superMove = false;
  explod->vel.x = 1;
  return explod;
}

TEST(Explods, LastForTheirRemoveTime) {
  FightRig rig;
  // The object goes in the update after its time has run out: 0 gives 1, 3 gives 4. A time of -2
  // waits for the animation's end, 9 ticks and one more, and so for ever if the action has no end;
  // -1 sets no limit. A missing action ends it at once.
  for (const auto [action, removeTime, updates] : {std::array{kEndlessAction, 0, 1},
                                                   {kEndlessAction, 3, 4},
                                                   {kNineTickAction, -2, 10},
                                                   {kEndlessAction, -2, kForEver},
                                                   {kNineTickAction, -1, kForEver},
                                                   {kMissingAction, -1, 1}}) {
    Explod explod(&rig.p1());
    explod.play(action);
    explod.removeTime = removeTime;
    EXPECT_EQ(updatesToFinish(explod), updates) << action << ", " << removeTime;
  }
}

TEST(Explods, APauseStopsTheLifetimeAndASuperPauseDoesNot) {
  struct Row {
    PauseKind pause;
    bool superMove;
    int moveTimes;
    float x;
    int removeTime;
  };
  FightRig rig;
  // After three updates x counts the moves and the remove time shows the ageing. A Pause keeps the
  // time at 10 and ignores `superMove`; a SuperPause lets it fall to 7 even while the explod
  // stands still.
  for (const Row& row : std::initializer_list<Row>{{PauseKind::Pause, true, 0, 0, 10},
                                                   {PauseKind::Pause, false, 2, 2, 10},
                                                   {PauseKind::SuperPause, false, 1, 1, 7},
                                                   {PauseKind::SuperPause, true, 0, 3, 7}}) {
    rig.fight().setPause(rig.p2(), row.pause, 10, true);
    const auto explod = drifting(rig.p1());
    explod->superMove = row.superMove;
    // Sets both allowances, so that a row need not say which one its kind of pause reads.
    explod->superMoveTime = explod->pauseMoveTime = row.moveTimes;
    for (int i = 0; i < 3; ++i) explod->update(1);
    EXPECT_EQ(explod->pos.x, row.x);
    EXPECT_EQ(explod->removeTime, row.removeTime);
  }
}

TEST(Explods, WaitForTheirOwnersHitPauseUnlessTheyIgnoreItOrTheOwnerIsGone) {
  FightRig rig;
  gmChara& helper = rig.spawnHelper(rig.p1());
  helper.hitPauseTime = 50;
  const auto explod = drifting(helper);
  EXPECT_FALSE(explod->canMove());
  const auto heedless = drifting(helper);
  heedless->ignoreHitPause = true;
  EXPECT_TRUE(heedless->canMove());
  // The explod outlives its owner. Once the step has passed, the helper's hit pause of 50 no
  // longer holds it.
  helper.finish();
  rig.step();
  EXPECT_TRUE(explod->canMove());

  // Bound, but with nobody left to follow, it stays at 77 and does not drift with its speed of 1
  // either.
  explod->bindTime = -1;
  explod->pos.x = 77;
  explod->update(1);
  EXPECT_EQ(explod->pos.x, 77);
}

TEST(Explods, FollowTheirAnchorAndThenFlyWithTheSpeedTheyGathered) {
  FightRig rig;
  getCamera().setPos(1000, -30);
  // Player 1 at -40 with the mirrored offset gives -50. The camera at 1000 has its edges at 840
  // and 1160, and the mirroring makes the left one the front: 840 + 10 = 850, while the back is
  // 1160 - 10. The top is at -30 - 200, plus 5. The last type is outside the named ones and leaves
  // the explod where it was.
  for (const auto& [anchor, place] : {std::pair{PosType::P1, sVECTOR{-50, 5, 1}},
                                      {PosType::P2, {30, 5, 1}},
                                      {PosType::Front, {850, -225, 1}},
                                      {PosType::Back, {1150, -225, 1}},
                                      {PosType::Left, {850, -225, 1}},
                                      {PosType::Right, {1170, -225, 1}},
                                      {PosType{6}, {}}}) {
    const auto explod = drifting(rig.p1());
    explod->bindType = anchor;
    explod->bindOffset = {10, 5};
    explod->offsetFacing = -1;
    explod->bindTime = 1;
    explod->accel.x = 2;
    explod->update(1);
    EXPECT_EQ(explod->pos, place);
    explod->update(1);
    // The bound update moved nothing by speed but added the acceleration, 1 + 2, so the first free
    // one covers 3.
    EXPECT_EQ(explod->pos.x, place.x + 3);
  }
}

TEST(Explods, CastAShadowOnlyWhenAskedAndAllowed) {
  FightRig rig;
  rig.step();
  auto explod = makeSystemExplod(rig.p1(), {40, 0});
  explod->play(kEndlessAction);
  explod->shadowColor = packColour(255, 0, 0);
  explod->updateTransform();
  const auto floorAfterDraw = [&] {
    // The rig repaints the screen first, which removes the shadow of the previous call; the explod
    // does not belong to the fight and is drawn by hand on top.
    rig.draw();
    explod->draw(nullptr, kBackLayer);
    return pixelAt(160, 205);
  };

  EXPECT_EQ(floorAfterDraw(), 0);
  explod->castsShadow = true;
  EXPECT_EQ(floorAfterDraw(), rgb(255, 0, 0));
  rig.p2().assertSpecialFlags = kAssertGlobalNoShadow;
  EXPECT_EQ(floorAfterDraw(), 0);
}

TEST(Effects, TurnTransparencyOnWhateverWasDrawnBefore) {
  FightRig rig;
  Explod explod(&rig.p1());
  gmProjectile projectile(&rig.p1());
  for (SpawnedAnimation* effect : std::array<SpawnedAnimation*, 2>{&explod, &projectile}) {
    effect->play(kEndlessAction);
    // Reset for each effect, or the second would pass on what the first left behind.
    setTransparent(false);
    effect->draw(nullptr, kBackLayer);
    EXPECT_TRUE(getRenderState().colourZeroTransparent);
  }
}

TEST(Projectiles, FlyThroughPausesUntilTheyLeaveTheScreen) {
  FightRig rig;
  rig.fight().setPause(rig.p2(), PauseKind::SuperPause, 10, true);
  gmProjectile projectile(&rig.p1());
  projectile.play(kEndlessAction);
  // The large upward speed shows that height does not end a projectile.
  projectile.vel = {100, -5000};
  projectile.accel = {20, 0};
  projectile.velMul = {0.5f, 1};
  // The speed gains the acceleration and is then multiplied: 100, (100 + 20) * 0.5 = 60, (60 + 20)
  // * 0.5 = 40. So x is 100, 160 and 200.
  EXPECT_EQ(updatesToFinish(projectile), 3) << "at 160, after two updates, it is still in";
  EXPECT_EQ(projectile.pos.x, 200);
}

TEST(Projectiles, PlayTheirRemovalActionWhenTheirTimeIsUp) {
  FightRig rig;
  // Without a removal action the end comes at 2 + 1 updates; the nine-tick action adds its 9. An
  // endless or missing one adds a single update, so neither keeps the projectile alive. A remove
  // time of 0 sets no limit, and the end of the flying animation does not finish it either.
  for (const auto [removeTime, removalAction, updates] : {std::array{2, -1, 3},
                                                          {2, kNineTickAction, 12},
                                                          {2, kEndlessAction, 4},
                                                          {2, kMissingAction, 4},
                                                          {0, kNineTickAction, kForEver}}) {
    gmProjectile projectile(&rig.p1());
    projectile.play(kNineTickAction);
    projectile.projRemoveTime = removeTime;
    projectile.projRemAnim = removalAction;
    EXPECT_EQ(updatesToFinish(projectile), updates) << removeTime << ", " << removalAction;
  }
}

}  // namespace
