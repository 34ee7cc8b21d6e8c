// The flags by which a script holds up the round, hides things or forbids guarding.

#include "chara/chara.h"
#include "controllers/handlers.h"

// A flag lasts until `value` replaces the whole set, which it does before the others are added.
int ctrlAssertSpecial(vxEnv* env) {
  int& flags = env->getSelf()->assertSpecialFlags;
  env->params.read(Param::Value, flags);
  for (const Param key : {Param::Flag, Param::Flag2, Param::Flag3}) {
    flags |= env->params.valueOr(key, 0);
  }
  return kContinue;
}
