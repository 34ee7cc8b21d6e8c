#pragma once

#include "script/controller_table.h"

// Every controller has a handler, `ctrlChangeState` for ChangeState and so on. Those that change
// the character itself are in general/; those that hit, bind, spawn and act on others in combat/.
// Scripts run in a fight, so a handler may take `getCurrentFight` and both fighters for granted.

#define VX_DECLARE_HANDLER(Name, keyword) int ctrl##Name(vxEnv* env);
VX_CONTROLLERS(VX_DECLARE_HANDLER)
#undef VX_DECLARE_HANDLER
