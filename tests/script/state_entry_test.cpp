/*
 * Enters states and checks what their Statedef lines do to the character, read back by probes or
 * directly. attacker() first gives player 1 the marks of a landed attack, so both a reset and a
 * value left alone show up. Entry evaluates the parameters before it applies the type or the
 * animation, and one that aborts leaves the type and hit count as they were.
 */
#include <gtest/gtest.h>

#include <memory>

#include "script_rig.h"

namespace {

/// Puts player 1 in the middle of an attack that has landed.
gmChara& attacker(ScriptRig& rig) {
  gmChara& me = rig.p1();
  me.stateType = StateType::Air;
  me.moveType = MoveType::Attack;
  me.physics = Physics::Air;
  me.vel = {3, 4, 0};
  me.ctrl = false;
  me.power = 100;
  me.hitCount = me.uniqHitCount = 2;
  me.hitState.moveContact = me.hitState.moveHit = me.hitState.moveGuarded = 1;
  me.hitState.attackDist = 100;
  me.hitState.guarded = 1;
  me.hitState.targets = {{0, &rig.p2()}};
  rig.fight().addHitDef(me, {});
  return me;
}

TEST(StateEntry, AppliesTheStatedef) {
  struct Row {
    const char* statedef;
    const char* reading;
    const char* expected;
  };
  const Row rows[] = {
      {"", "statetype = S, movetype = I, physics = N", "1,1,1"},
      {"", "anim, vel x, vel y, ctrl, power", "0,3f,4f,0,100"},
      {"type = C\nmovetype = H\nphysics = C", "statetype = C, movetype = H, physics = C", "1,1,1"},
      {"type = U\nmovetype = U\nphysics = U", "statetype = A, movetype = A, physics = A", "1,1,1"},
      {"anim = 200\nanim = 300\nctrl = 2", "anim, ctrl", "300,1"},
      {"velset = 1", "vel x, vel y", "1f,4f"},
      {"velset = 1/0, 2, 9", "vel x, vel y", "0f,2f"},
      {"poweradd = 20.9", "power", "120"},
      {"poweradd = -101", "power", "0"},
      {"poweradd = 2147483647", "power", "3000"},
      {"anim = 300\npoweradd = anim + 1", "power", "101"},
      {"juggle = var(1) := 5", "var(1)", "5"},
      {"type = C\nanim = var(60) := 1", "statetype = A, hitcount", "1,2"},
      {"movetype = A", "movecontact, movehit, moveguarded, hitcount, uniqhitcount", "0,0,0,0,0"},
      {"movetype = A\nmovehitpersist = 1", "movecontact, movehit, hitcount", "1,1,0"},
      {"movetype = A\nhitcountpersist = 1", "movehit, hitcount, uniqhitcount", "0,2,2"},
      {"movetype = A\nmovehitpersist = 2\nhitcountpersist = 2", "movehit, hitcount", "0,0"},
      {"movetype = H", "target, id, gethitvar(guarded)", "33,1"},
      {"movetype = I", "target, id, gethitvar(guarded)", "undefined,0"},
      {"movetype = A", "enemy, inguarddist", "1"},
  };
  for (const Row& row : rows) {
    ScriptRig rig("[Statedef 1]\n" + std::string(row.statedef) + "\n" + probe(row.reading));
    rig.enter(attacker(rig), 1);
    EXPECT_EQ(rig.run(1), row.expected) << row.statedef;
  }
}

TEST(StateEntry, RetiresHitDefinitionsUnlessTheyPersist) {
  ScriptRig rig("[Statedef 1]\nhitdefpersist = 1\n[Statedef 2]\nhitdefpersist = 2\n");
  rig.enter(attacker(rig), 1);
  EXPECT_FALSE(rig.fight().hitDefs.front()->retired);
  rig.enter(rig.p1(), 2);
  EXPECT_TRUE(rig.fight().hitDefs.front()->retired);
}

TEST(StateEntry, FaceP2TurnsTheNewVelocityWithTheCharacter) {
  ScriptRig rig("[Statedef 1]\nfacep2 = 1\nvelset = 2\n" + probe("facing, vel x, hitvel x"));
  const auto enterWithEnemyAt = [&](float offset) {
    rig.p2().pos.x = rig.p1().pos.x + offset;
    rig.enter(rig.p1(), 1);
    return rig.run(1);
  };
  rig.p1().hitState.hitVelocity.x = 5;
  EXPECT_EQ(enterWithEnemyAt(10), "1,2f,5f");
  // A turn flips the sign of both velocities: velset 2 becomes -2 and hitvel 5 becomes -5. The
  // second entry at -10 needs no turn, so vel x is 2 again and hitvel stays -5. An enemy at offset
  // 0 makes the character face right, which is one more turn.
  EXPECT_EQ(enterWithEnemyAt(-10), "-1,-2f,-5f");
  EXPECT_EQ(enterWithEnemyAt(-10), "-1,2f,-5f");
  EXPECT_EQ(enterWithEnemyAt(0), "1,-2f,5f");
}

TEST(StateEntry, SpritePriorityLastsUntilItIsSetAgain) {
  ScriptRig rig("[Statedef 1]\nsprpriority = -256\n");
  rig.enter(rig.p1(), 1);
  rig.enter(rig.p1(), 0);
  EXPECT_EQ(rig.p1().getPriority(), 0x10000);
}

}  // namespace
