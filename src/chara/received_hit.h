#pragma once

#include "chara/hit_def.h"

// These fill the defender's hit state with the values that its get-hit and guard states read. Which
// of the attack's parameters they take goes by the defender's state type.

void recordHit(gmChara& defender, const HitDefParams& attack, int attackerFacing);
void recordGuard(gmChara& defender, const HitDefParams& attack, int attackerFacing);
