/*
 * Evaluates expressions in which a prefix such as parent, target or playerid(32) makes the next
 * trigger read another character. Most tests share the family that readFromGrandchild builds, with
 * helper 6 as the reader, and differ in the relatives they ask for. The last two finish a
 * character and check that its values can no longer be read.
 */
#include <gtest/gtest.h>

#include "script_rig.h"

namespace {

/// Player 1 (id 32) has helper 5, whose own helper 6 is the reader. Player 2 (33) has helper 7.
void readFromGrandchild(ScriptRig& rig, gmChara*& reader) {
  gmChara& parent = rig.spawnHelper(rig.p1(), 0, 5);
  gmChara& foe = rig.spawnHelper(rig.p2(), 0, 7);
  reader = &rig.spawnHelper(parent, 0, 6);
  reader->hitState.targets = {{1, &rig.p2()}, {2, &foe}};

  parent.pos = {10, -4, 1};
  parent.var[1] = vxParam(2);
  parent.var[3] = vxParam(30);
  // The reader faces left, so parentdist x is (10 - 25) * -1 = 15, while parentdist y is -4 -
  // (-10) = 6.
  reader->pos = {25, -10, 1};
  reader->facing = -1;
  reader->var[2] = vxParam(20);
}

TEST(Redirection, FindsEveryKindOfRelative) {
  expectValues(readFromGrandchild,
               {
                   {"id, parent, id, root, id", "6,5,32"},
                   {"helper, id, helper(0), id, helper(6.9), id", "5,5,6"},
                   {"target, id, target(2), id", "33,7"},
                   {"enemy, id, enemynear, id, enemy(0), id, enemynear(0), id", "33,33,33,33"},
                   {"playerid(32), id, playerid(id + 27), id", "32,33"},
                   {"parentdist x, parentdist y, rootdist x, rootdist y", "15f,6f,65f,10f"},
                   {"ishelper, ishelper(6), ishelper(5), root, ishelper(32)", "1,1,0,0"},
               });
}

TEST(Redirection, ToNobodyIsUndefinedButAnUndefinedIdAborts) {
  // Helper 7 belongs to player 2's family, and playerid(5) does not find helper 5, so both stay
  // undefined.
  expectValues(readFromGrandchild, {
                                       {"partner, id", kUndefined},
                                       {"helper(7), id", kUndefined},
                                       {"target(3), id", kUndefined},
                                       {"enemy(1), id", kUndefined},
                                       {"enemynear(-1), id", kUndefined},
                                       {"playerid(5), id", kUndefined},
                                       {"helper(1/0), id", kAborts},
                                   });
}

TEST(Redirection, PartnerIsAnotherFighterOfTheSameSide) {
  const auto sameSide = [](ScriptRig& rig, gmChara*& reader) {
    // Sharing a side turns player 2 from enemy into partner, which leaves no enemy to redirect to.
    rig.p2().teamSide = rig.p1().teamSide;
    reader = &rig.spawnHelper(rig.p1());
  };
  expectValues(sameSide, {{"partner, id, numpartner, enemy, id", "33,1,undefined"}});
}

TEST(Redirection, IsConsumedByTheNextTriggerToRun) {
  // The innermost trigger runs first and uses the redirection up. In var(var(1)) the parent's
  // var(1) gives 2, then var(2) is read from the reader and gives 20; constants such as 1 + 2 use
  // up nothing. abs and roundno do use it up, hence 1 + 6 = 7, and roundno answers even when there
  // is no partner.
  expectValues(readFromGrandchild, {
                                       {"parent, var(1 + 2)", 30},
                                       {"parent, var(var(1))", 20},
                                       {"parent, abs(1) + id", 7},
                                       {"partner, roundno + id", 7},
                                       {"partner, matchno + id", 7},
                                   });
}

TEST(Redirection, CountsTheFamilyAndTheFighters) {
  expectValues(readFromGrandchild,
               {
                   {"numhelper, numhelper(5), numhelper(7), enemy, numhelper", "2,1,0,1"},
                   {"numenemy, numpartner", "1,0"},
                   {"playeridexist(33), playeridexist(5)", "1,0"},
                   {"numhelper(1/0), playeridexist(1/0)", "undefined,undefined"},
               });
}

TEST(Redirection, NeverFollowsAParentThatIsGone) {
  ScriptRig rig("[Statedef 1]\n" + probe("parent, life, parentdist x"));
  gmChara& parent = rig.spawnHelper(rig.p1());
  gmChara& child = rig.spawnHelper(parent);
  rig.step();
  EXPECT_EQ(rig.run(child, 1), "1000,0f");

  parent.finish();
  EXPECT_EQ(rig.run(child, 1), "undefined,undefined");
  rig.step();
  // A helper spawned after the old parent was removed must not be taken for it.
  rig.spawnHelper(rig.p1());
  EXPECT_EQ(rig.run(child, 1), "undefined,undefined");
}

TEST(Redirection, AFinishedCharacterCannotEvenReadItself) {
  expectValues(
      [](ScriptRig& rig, gmChara*& reader) {
        reader = &rig.spawnHelper(rig.p1());
        reader->finish();
      },
      {{"life, root, life", "undefined,1000"}});
}

}  // namespace
