#pragma once

#include "chara/chara.h"
#include "chara/explod.h"
#include "fight/fight_task.h"

// The tests by which the fight's services and queries pick objects. None accepts a finished one.

constexpr bool matchesId(int wanted, int id) { return wanted == kAnyId || wanted == id; }

inline bool isInFamily(const sMicroTask_Base& object, const gmChara& chara) {
  return !object.finished && object.getRoot() == chara.getRoot();
}

inline bool isFamilyHelper(const gmChara& helper, const gmChara& chara, int id) {
  return (id < 1 || helper.id == id) && isInFamily(helper, chara);
}

/// The engine's own explods are out of a script's reach.
inline bool isScriptExplod(const Explod& explod, int id) {
  return !explod.finished && explod.id != SYSTEM_EXPLOD_ID && matchesId(id, explod.id);
}

inline bool isOwnExplod(const Explod& explod, const gmChara& chara, int id) {
  return isScriptExplod(explod, id) && explod.getOwner() == &chara;
}
