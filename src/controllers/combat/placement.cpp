/*
 * Picks the character from which a spawned object is measured, and flips the object's facing and x
 * motion to match that character's facing.
 */
#include "controllers/combat/placement.h"

#include "chara/chara.h"
#include "chara/spawned_animation.h"

const gmChara& referenceOf(const gmChara& creator, PosType type) {
  return type == PosType::P2 ? *creator.getEnemy() : creator;
}

void turnWith(SpawnedAnimation& object, const gmChara& reference) {
  object.facing = wrapMul(object.facing, reference.facing);
  object.vel.x = reference.forward(object.vel.x);
  object.accel.x = reference.forward(object.accel.x);
}
