/*
 * Checks the questions a fight answers about its characters, explods, projectiles and targets, and
 * the removals that use the same selection. They differ in whether they look at one owner or at
 * the whole family, meaning a player with all helpers below, and in which ids match everything.
 * They also differ in how they treat objects spawned since the last step, so where a test calls
 * step() decides what it proves.
 */
#include <gmock/gmock.h>

#include "chara/explod.h"
#include "chara/projectile.h"
#include "support/fight_rig.h"

using testing::ElementsAre;

namespace {

struct FightQueries : testing::Test, FightRig {
  Explod& spawnExplod(gmChara& creator, int id, bool removeOnGetHit = false) {
    auto made = std::make_unique<Explod>(&creator);
    // Taken before the pointer moves into the fight, which owns the explod from then on.
    Explod& explod = *made;
    explod.id = id;
    explod.removeOnGetHit = removeOnGetHit;
    explod.removeTime = -1;
    explod.play(0);
    fight().addObject(std::move(made));
    return explod;
  }

  void spawnProjectile(gmChara& creator, int id) {
    auto projectile = std::make_unique<gmProjectile>(&creator);
    projectile->projId = id;
    fight().addObject(std::move(projectile));
  }

  std::vector<gmChara*> targetsOfPlayer1(int id) {
    std::vector<gmChara*> targets;
    fight().collectTargets(p1(), targets, id);
    // Checks on each use that counting and finding agree with the collected list, whose first
    // entry is the one found.
    EXPECT_EQ(fight().countTargets(p1(), id), std::ssize(targets));
    EXPECT_EQ(fight().findTarget(p1(), id), targets.empty() ? nullptr : targets.front());
    return targets;
  }
};

}  // namespace

TEST_F(FightQueries, HelpersAskForTheirSideButAreNeverEnemiesPartnersOrPlayers) {
  gmChara& helper = spawnHelper(p1(), 0, 7);
  gmChara& nearby = spawnHelper(p2());
  for (const gmChara* asker : {&p1(), &helper}) {
    EXPECT_EQ(fight().countEnemies(*asker), 1);
    EXPECT_EQ(fight().findEnemy(*asker), &p2());
    EXPECT_EQ(fight().findNearestEnemy(*asker), &p2());
    EXPECT_EQ(fight().countPartners(*asker), 0);
    EXPECT_EQ(fight().findPartner(*asker), nullptr);
  }
  EXPECT_EQ(fight().findPlayerById(33), &p2());
  // The 7 is the helper's own id, which is separate from the ids of players.
  EXPECT_FALSE(fight().playerIdExists(7));
  EXPECT_FALSE(fight().playerIdExists(kAnyId));

  std::vector<gmChara*> list;
  fight().collectEnemies(nearby, list);
  fight().collectCharacters(list);
  // Both calls append and do not clear the list. The first p1 is the enemy of nearby; the
  // characters follow, with player 2 ahead of player 1.
  EXPECT_THAT(list, ElementsAre(&p1(), &p2(), &p1(), &helper, &nearby));

  // Beyond a certain distance the nearest enemy counts as none at all.
  p2().pos.x = 2e6;
  EXPECT_EQ(fight().findNearestEnemy(p1()), nullptr);
}

TEST_F(FightQueries, HelpersAreFoundByFamilyFromTheirSpawningUntilTheyFinish) {
  gmChara& listed = spawnHelper(p1(), 0, 5);
  spawnHelper(p2(), 0, 5);
  step();
  gmChara& pending = spawnHelper(listed, 0, 5);
  spawnHelper(p1(), 0, 6);
  EXPECT_EQ(fight().countHelpers(pending, 5), 2);
  // For helpers, 0 and negative ids match every one, unlike for explods, projectiles and targets,
  // where 0 is an id of its own.
  EXPECT_EQ(fight().countHelpers(p1(), 0), 3);
  EXPECT_EQ(fight().countHelpers(p1(), -9), 3);
  EXPECT_EQ(fight().findHelper(p1(), 5), &listed);

  fight().removeObjects(RemoveSelector::FamilyHelpers, p1(), 5);
  // The removal finished only the helper that a step had already taken in; the pending one is
  // found next.
  EXPECT_EQ(fight().findHelper(p1(), 5), &pending);
  EXPECT_EQ(fight().countHelpers(p2(), 5), 1);
}

TEST_F(FightQueries, ExplodsAreCountedAndRemovedByOwnerButCollectedByFamily) {
  Explod& own = spawnExplod(p1(), 0);
  Explod& helpers = spawnExplod(spawnHelper(p1()), 7);
  Explod& spark = spawnExplod(p1(), SYSTEM_EXPLOD_ID);
  spawnExplod(p2(), 7);
  step();
  Explod& pending = spawnExplod(p1(), 3);

  // Own and pending make 2. The explod of the helper belongs to another owner, and the system's
  // spark is left out even when asked for by its id.
  EXPECT_EQ(fight().countExplods(p1(), kAnyId), 2);
  EXPECT_EQ(fight().countExplods(p1(), 0), 1);
  EXPECT_EQ(fight().countExplods(p1(), 7), 0);
  EXPECT_EQ(fight().countExplods(p1(), SYSTEM_EXPLOD_ID), 0);
  std::vector<Explod*> list;
  fight().collectExplods(p1(), list, 7);
  fight().collectExplods(p1(), list, kAnyId);
  EXPECT_THAT(list, ElementsAre(&helpers, &own, &helpers, &pending));

  fight().removeObjects(RemoveSelector::OwnExplods, p1(), kAnyId);
  EXPECT_TRUE(own.isFinished());
  EXPECT_FALSE(helpers.isFinished() || spark.isFinished() || pending.isFinished());
}

TEST_F(FightQueries, RemoveTimesAndHitsReachTheWholeFamilysExplods) {
  Explod& helpers = spawnExplod(spawnHelper(p1()), 7, true);
  Explod& spark = spawnExplod(p1(), SYSTEM_EXPLOD_ID);
  Explod& enemys = spawnExplod(p2(), 7, true);
  fight().setExplodRemoveTime(p1(), kAnyId, 20);
  // The order matters: the call for any id sets 20 on the whole family, spark included, and this
  // one then changes id 7 to 9. None has been through a step, so pending explods are reached too.
  fight().setExplodRemoveTime(p1(), 7, 9);
  EXPECT_THAT((std::array{helpers.removeTime, spark.removeTime, enemys.removeTime}),
              ElementsAre(9, 20, -1));

  fight().removeExplodsOnGetHit(p1());
  EXPECT_TRUE(helpers.isFinished());
  EXPECT_FALSE(spark.isFinished() || enemys.isFinished());
}

TEST_F(FightQueries, AnExplodThatOutlivesItsOwnerIsNeverAnothersOwn) {
  gmChara& helper = spawnHelper(p1());
  Explod& orphan = spawnExplod(helper, 7);
  helper.finish();
  EXPECT_EQ(fight().countExplods(helper, 7), 1);
  step();
  // The new helper may be given the memory of the deleted one, so comparing addresses alone would
  // make the orphan its own.
  EXPECT_EQ(fight().countExplods(spawnHelper(p1()), kAnyId), 0);

  spawnExplod(p1(), 7).finish();
  std::vector<Explod*> list;
  fight().collectExplods(p1(), list, 7);
  EXPECT_THAT(list, ElementsAre(&orphan));
  EXPECT_EQ(fight().countExplods(p1(), 7), 0);
  orphan.finish();
  // Deletes an explod whose owner is already gone.
  step();
}

TEST_F(FightQueries, ProjectileIdZeroIsNoWildcard) {
  spawnProjectile(p1(), 0);
  spawnProjectile(spawnHelper(p1()), 4);
  spawnProjectile(p2(), 4);
  EXPECT_EQ(fight().countProjectiles(p1(), kAnyId), 2);
  EXPECT_EQ(fight().countProjectiles(p1(), 0), 1);
  EXPECT_EQ(fight().countProjectiles(p1(), 4), 1);
}

TEST_F(FightQueries, ATargetThatIsGoneNeverComesBackAsAnother) {
  gmChara& helper = spawnHelper(p2());
  step();
  p1().hitState.targets = {{5, &helper}, {3, &p2()}, {5, &p2()}};
  EXPECT_THAT(targetsOfPlayer1(5), ElementsAre(&helper, &p2()));
  helper.finish();
  EXPECT_THAT(targetsOfPlayer1(5), ElementsAre(&p2()));
  step();
  spawnHelper(p2());
  // One target entered under two ids is listed twice, and the new helper does not slip into the
  // place of the old.
  EXPECT_THAT(targetsOfPlayer1(kAnyId), ElementsAre(&p2(), &p2()));
  EXPECT_THAT(targetsOfPlayer1(0), ElementsAre());
}

TEST_F(FightQueries, DroppingTargetsKeepsTheExcludedId) {
  gmChara& helper = spawnHelper(p2());
  p1().hitState.targets = {{5, &helper}, {3, &p1()}, {5, &p2()}};
  // Here 5 is the id to keep, so the entry under 3 goes. With true only the first of those kept
  // remains, and with kAnyId nothing is kept.
  fight().dropTargets(p1(), 5, false);
  EXPECT_THAT(targetsOfPlayer1(kAnyId), ElementsAre(&helper, &p2()));
  fight().dropTargets(p1(), 5, true);
  EXPECT_THAT(targetsOfPlayer1(kAnyId), ElementsAre(&helper));
  fight().dropTargets(p1(), kAnyId, true);
  EXPECT_THAT(targetsOfPlayer1(kAnyId), ElementsAre());
}
