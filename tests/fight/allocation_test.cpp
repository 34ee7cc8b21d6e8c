#include <gtest/gtest.h>

#include "chara/explod.h"
#include "support/allocations.h"
#include "support/fight_rig.h"

TEST(FightAllocations, AFrameInWhichNothingIsSpawnedHitOrEnteredAllocatesNothing) {
  FightRig rig(R"(
[Statedef 1000]
[State 1000]
type = DestroySelf
trigger1 = parent, life = 0 || numhelper = 0 || enemynear, name = "Nobody"
trigger2 = root, command = "a" && numexplod(3) && target, life
trigger3 = time > 50
trigger3 = inguarddist
)");
  rig.skipToFighting();
  for (int count = 0; count < 20; ++count) rig.spawnHelper(rig.p1(), 1000);

  auto explod = std::make_unique<Explod>(&rig.p1());
  explod->removeTime = -1;
  explod->play(300);
  rig.fight().addObject(std::move(explod));
  // This attack has no boxes, so it is tried on everybody in every frame.
  rig.fight().addHitDef(rig.p1(), {});
  rig.p2().afterImage.time = -1;
  rig.p2().afterImage.length = 20;

  const auto play = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      rig.step();
      rig.draw();
    }
  };
  play(2);
  // The first command is completed, and the guard distance first asked for, in the counted frames.
  rig.hold(kKeyLeft);
  const size_t before = allocationCount();
  ASSERT_GT(before, 0U);
  play(100);
  EXPECT_EQ(allocationCount() - before, 0U);
  EXPECT_EQ(rig.fight().countHelpers(rig.p1(), kAnyId), 20);
}
