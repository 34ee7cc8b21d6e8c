#pragma once

#include "chara/hit_def.h"
#include "script/params.h"

/// The attack that a HitDef's parameters describe when `attacker` runs it, with every default
/// filled in.
HitDefParams readHitDefParams(const vxParams& params, const gmChara& attacker);
