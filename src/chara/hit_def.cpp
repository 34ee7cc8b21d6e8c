#include "chara/hit_def.h"

#include <algorithm>

#include "platform/numbers.h"

namespace {

/// The `AttrStateBits` of the state types that a hit flag reaches.
int reachedStateBits(int hitFlag) {
  return (hitFlag & kHitFlagHigh ? kAttrStanding : 0) |
         (hitFlag & kHitFlagLow ? kAttrCrouching : 0) | (hitFlag & kHitFlagAir ? kAttrAir : 0);
}

bool refuses(const NotHitBySlot& slot, const HitDefParams& attack) {
  // Even an empty slot refuses an attack that reaches none of the three state types.
  if ((reachedStateBits(attack.hitFlag) & ~slot.stateBits) == 0) return true;
  const auto end = std::ranges::find(slot.attrs, 0);
  return std::find(slot.attrs.begin(), end, attack.attrAttack) != end;
}

}  // namespace

void gmHitDef::clearTargets() {
  targets.clear();
  attackDist = NO_ATTACK_DIST;
  guarded = 0;
}

void gmHitDef::countFrame() {
  for (int* counter : {&moveContact, &moveGuarded, &moveHit}) {
    if (*counter != 0) *counter = wrapAdd(*counter, 1);
  }
  if (hitShakeTime > 0) --hitShakeTime;
  if (hitShakeTime <= 0 && hitTime > -1) --hitTime;
  if (recoverTime > 0) --recoverTime;
}

bool gmHitDef::isImmuneTo(const HitDefParams& attack) const {
  return notHitByTime != 0 && (refuses(notHitBy[0], attack) || refuses(notHitBy[1], attack));
}
