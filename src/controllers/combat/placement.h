#pragma once

#include "scriptimage/value_codes.h"

class gmChara;
class SpawnedAnimation;

/// The character whose place and facing count for what `creator` spawns: the enemy for `P2`, and
/// otherwise the creator itself.
const gmChara& referenceOf(const gmChara& creator, PosType type);

/// Reads the object's facing, velocity and acceleration as measured forward from `reference`, and
/// turns them into the stage's directions.
void turnWith(SpawnedAnimation& object, const gmChara& reference);
