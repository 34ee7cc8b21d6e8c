#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

#include "chara/chara.h"
#include "fight/fight_task.h"
#include "script/machine.h"
#include "script/ops/result.h"
#include "scriptimage/opcodes.h"

// Hits taken and hits given. Most of these answer only in the move type that they are about.

inline bool isBeingHit(const gmChara& chara) { return chara.moveType == MoveType::Hit; }
inline bool isAttacking(const gmChara& chara) { return chara.moveType == MoveType::Attack; }

inline int opHitPauseTime(const gmChara& chara) { return chara.hitPauseTime; }
inline float opHitVelX(const gmChara& chara) { return chara.hitState.hitVelocity.x; }
inline float opHitVelY(const gmChara& chara) { return chara.hitState.hitVelocity.y; }
inline bool opHitFall(const gmChara& chara) {
  return isBeingHit(chara) && chara.hitState.falling != 0;
}
inline bool opHitOver(const gmChara& chara) {
  return !isBeingHit(chara) || chara.hitState.hitTime < 0;
}
inline bool opHitShakeOver(const gmChara& chara) {
  return !isBeingHit(chara) || chara.hitState.hitShakeTime == 0;
}

inline int opHitCount(const gmChara& chara) { return chara.hitCount; }
inline int opUniqHitCount(const gmChara& chara) { return chara.uniqHitCount; }
inline int opMoveContact(const gmChara& chara) {
  return chara.moveType == MoveType::Idle ? 0 : chara.hitState.moveContact;
}
inline int opMoveGuarded(const gmChara& chara) {
  return isAttacking(chara) ? chara.hitState.moveGuarded : 0;
}
inline int opMoveHit(const gmChara& chara) {
  return isAttacking(chara) ? chara.hitState.moveHit : 0;
}
/// No attack is ever reversed.
inline int opMoveReversed() { return 0; }

inline int opNumTarget1Op(const gmGameTaskGame& fight, const gmChara& chara, int id) {
  return isAttacking(chara) ? fight.countTargets(chara, id) : 0;
}
inline int opNumTarget(const gmGameTaskGame& fight, const gmChara& chara) {
  return opNumTarget1Op(fight, chara, kAnyId);
}

/// No state letters match every state, and no items every kind of attack.
inline bool hasAttribute(const gmHitDef& attack, int stateBits, std::span<const vxParam> items) {
  if (stateBits != 0 && (stateBits & attack.attrStateBits) == 0) return false;
  return items.empty() ||
         std::ranges::find(items, attack.attrAttack, &vxParam::toInt) != items.end();
}

/// Its operand words are `=` or `!=` and a count; the stack holds the state letters and then that
/// many items. Both forms are false for a character that is not attacking.
inline bool opHitDefAttr(vxMachine& machine) {
  constexpr size_t kMaxItems = 31;
  const Comparison comparison{machine.fetch()};
  const size_t itemCount = machine.fetch();
  if (itemCount > kMaxItems || !machine.pop(1 + itemCount)) return false;
  const int stateBits = machine.popped()->toInt();
  const std::span items(machine.popped() + 1, itemCount);

  const gmChara* chara = machine.subject();
  const bool wanted = comparison == Comparison::Equal;
  if (!chara || !(wanted || comparison == Comparison::NotEqual)) return machine.push({});
  const bool matches = hasAttribute(chara->hitState, stateBits, items);
  return machine.push(toValue(isAttacking(*chara) && matches == wanted));
}
