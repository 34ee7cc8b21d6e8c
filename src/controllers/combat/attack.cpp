// The character's own attack, and its counts of what the attack has hit.

#include "chara/chara.h"
#include "controllers/combat/hit_def_params.h"
#include "controllers/handlers.h"
#include "fight/fight_task.h"
#include "platform/console.h"
#include "platform/process.h"

int ctrlHitDef(vxEnv* env) {
  // Without `attr` the program ends here, before the character's hit state is touched.
  if (!env->params.has(Param::Attr)) {
    console::print("attrがない\n");
    fatalExit();
  }
  gmChara& self = *env->getSelf();
  const HitDefParams attack = readHitDefParams(env->params, self);

  // A new attack starts without targets; `Impact::markContact` adds each defender that it reaches.
  self.hitState.clearTargets();
  self.hitState.attrStateBits = attack.attrStateBits;
  self.hitState.attrAttack = attack.attrAttack;

  // With no fight running, the attributes above are still stored, but the attack is not
  // registered.
  if (gmGameTaskGame* fight = getCurrentFight()) fight->addHitDef(self, attack);
  return kContinue;
}

int ctrlHitAdd(vxEnv* env) {
  gmChara& self = *env->getSelf();
  const int hits = env->params.valueOr(Param::Value, 0);
  self.uniqHitCount = wrapAdd(self.uniqHitCount, hits);
  // `Impact::hit` adds to this count too, but not to `uniqHitCount`. Without a value both stay as
  // they are.
  self.hitCount = wrapAdd(self.hitCount, hits);
  return kContinue;
}

int ctrlMoveHitReset(vxEnv* env) {
  env->getSelf()->hitState.clearContact();
  return kContinue;
}
