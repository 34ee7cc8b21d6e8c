#include <gtest/gtest.h>

#include "graphics/sprite_archive.h"
#include "platform/console.h"
#include "support/fight_rig.h"
#include "support/pixels.h"

namespace {

TEST(Helpers, ShareThePackageAndStartFreshOtherwise) {
  FightRig rig({.p2 = {.constants = "life = 1500\n"}});
  gmChara& fighter = rig.p2();
  fighter.var[3] = vxParam(9);
  fighter.groundFront = 99;
  const auto parent = fighter.createHelper();
  const auto helper = parent->createHelper();

  EXPECT_EQ(helper->getParent(), parent.get());
  EXPECT_EQ(helper->getRoot(), &fighter);
  EXPECT_EQ(helper->getEnemy(), &rig.p1());
  EXPECT_EQ(helper->defMap, fighter.defMap);
  EXPECT_EQ(helper->shadowFactor, fighter.shadowFactor);
  EXPECT_EQ(helper->var[3], vxParam(0));
  EXPECT_EQ(helper->lifeMax, 1000);
  EXPECT_EQ(helper->frontWidth, 15);
  EXPECT_EQ(helper->physics, Physics::None);

  parent->release();
  EXPECT_TRUE(fighter.defMap->hasDefValue("Files", "bin", 0));
  EXPECT_TRUE(parent->animExists(200));
}

TEST(Helpers, CanBeAnimatedEvenWithoutActionZero) {
  const GameFolder folder({});
  folder.write("p1.anim", "[Begin Action 5]\n0,0, 0,0, 1\n");
  gmChara fighter;
  fighter.load(folder.path("p1.def"), LOAD_EVERYTHING);
  const auto helper = fighter.createHelper();
  helper->changeAnim(5, 1);
  EXPECT_EQ(helper->getAnimNo(), 5);
}

TEST(Services, ABorrowedActionIsDrawnWithTheCharactersOwnSprites) {
  FightRig rig({.p2 = {.animations = "[Begin Action 7]\n0,2, 0,0, -1\n"}});
  gmChara& p1 = rig.p1();
  p1.changeAnim2(7, 1);
  EXPECT_EQ(p1.getAnimNo(), 0) << "there is nobody to borrow from";

  p1.setStateOwner(&rig.p2());
  p1.changeAnim(7, 1);
  EXPECT_EQ(p1.getAnimNo(), 0);
  p1.changeAnim2(7, 1);
  rig.p2().spriteArchive->findSprite(0, 2)->surface.reset();
  rig.step();
  rig.draw();
  EXPECT_EQ(pixelAt(120, 180), pixelOfIndex(kRigBody + 2));
}

TEST(Services, FallDefenceIsHandedOutAsAMultiplier) {
  FightRig rig({.p1 = {.constants = "fall.defence_up = 50\n"},
                .p2 = {.constants = "fall.defence_up = -100\n"}});
  constexpr ConstantSlot kSlot = ConstantSlot::DataFallDefenceMul;
  EXPECT_FLOAT_EQ(rig.p1().getConstFloat(kSlot), 100.0f / 150);
  EXPECT_EQ(rig.p1().getConstInt(kSlot), 50);
  EXPECT_EQ(rig.p2().getConstValue(kSlot), vxParam(0.0f));
}

TEST(Services, UnknownStateLettersAreReportedAndIgnored) {
  const console::Capture output;
  gmChara chara;
  chara.setStateType(StateType::Lying);
  chara.setStateType(StateType::Unchanged);
  chara.setStateType(StateType{'S' + 256});
  chara.setMoveType(MoveType{'S'});
  chara.setPhysics(Physics{'L'});
  EXPECT_EQ(chara.stateType, StateType::Lying);
  EXPECT_EQ(output.text(), "Undefined StateType S\nUndefined MoveType S\nUndefined Physics L\n");
}

}  // namespace
