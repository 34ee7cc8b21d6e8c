/*
 * Feeds controllers input that a normal script or a running fight would not give them, and checks
 * that they cope. The first three tests fill a character's parameters with give and call the
 * handlers directly, without the parser; the last runs a state in the round's first frame.
 */
#include <gtest/gtest.h>

#include "chara/explod.h"
#include "controllers/controller_cases.h"
#include "controllers/handlers.h"
#include "graphics/sound_archive.h"

namespace {

/// Hands a handler a parameter that only a damaged script image can hold.
void give(gmChara& chara, Param key, std::initializer_list<int> numbers) {
  // The list is stored as it is, so its length may be one the converter would not write.
  chara.env.params.set(key, std::vector<vxParam>(numbers.begin(), numbers.end()));
}

TEST(ShortLists, StoreNoVariableAndNameNoSound) {
  FightRig rig;
  gmChara& self = rig.p1();
  self.var[3] = vxParam(7);
  // An index without the value that should follow it. The sound lists below are likewise one short
  // of the three numbers a sound takes: number, source, second number.
  give(self, Param::Var, {3});
  EXPECT_EQ(ctrlVarSet(&self.env), kContinue);
  EXPECT_EQ(self.var[3], vxParam(7));

  give(self, Param::Value, {1, 0});
  give(self, Param::Channel, {2});
  EXPECT_EQ(ctrlPlaySnd(&self.env), kContinue);
  EXPECT_FALSE(gmSoundArchive::isPlaying(self.channelGroup(), 2));

  give(self, Param::Attr, {kAttrStanding});
  give(self, Param::HitSound, {1, 0});
  ctrlHitDef(&self.env);
  EXPECT_EQ(rig.fight().hitDefs.at(0)->hitSound[0], -1);
}

TEST(UnknownPositionType, LeavesWhatIsSpawnedAtTheOriginAndUnturned) {
  FightRig rig;
  gmChara& self = rig.p2();
  // Type 6 is unknown, and then even the offset of 10, -20 is ignored. Both handlers read this one
  // set of parameters.
  give(self, Param::PosType, {6});
  give(self, Param::Pos, {10, -20});
  give(self, Param::Anim, {0});
  ctrlHelper(&self.env);
  ctrlExplod(&self.env);

  const gmChara* helper = rig.fight().findHelper(self, kAnyId);
  ASSERT_NE(helper, nullptr);
  EXPECT_EQ(show(helper->pos.x, helper->pos.y, helper->facing), "0 0 1");
  std::vector<Explod*> explods;
  rig.fight().collectExplods(self, explods, kAnyId);
  EXPECT_EQ(show(explods.at(0)->pos.x, explods.at(0)->pos.y, explods.at(0)->facing), "0 0 1");
}

TEST(OutsideAFight, ACharacterStillMovesAndItsAttackIsDiscarded) {
  // This character belongs to no fight. The parameters for all three handlers are set together, as
  // each picks out the keys it needs.
  gmChara alone;
  give(alone, Param::X, {5});
  give(alone, Param::Attr, {kAttrStanding});
  give(alone, Param::Value, {1, static_cast<int>(ResourceSource::Common), 0});
  for (const vxCtrlHandler handler : {ctrlPosAdd, ctrlHitDef, ctrlPlaySnd}) {
    EXPECT_EQ(handler(&alone.env), kContinue);
  }
  EXPECT_EQ(alone.pos.x, 5);
  // Nothing keeps the attack alive, so the reference to it has already expired.
  EXPECT_TRUE(alone.latestAttack.expired());
}

TEST(RoundStart, MaySpawnBesideTheEnemyBeforeTheFirstFrame) {
  // All three are placed relative to the enemy in the very first step, and the drawing must then
  // cope with them too.
  FightRig rig(stateOf(kStateRoundStart,
                       "Helper; postype = p2 | Explod; anim = 0; postype = p2"
                       " | Projectile; postype = p2"));
  rig.step();
  rig.draw();
  EXPECT_EQ(rig.fight().countHelpers(rig.p1(), kAnyId), 1);
  EXPECT_EQ(rig.fight().countExplods(rig.p1(), kAnyId), 1);
  EXPECT_EQ(rig.fight().countProjectiles(rig.p1(), kAnyId), 1);
}

}  // namespace
