#pragma once

#include "platform/console.h"
#include "script/value.h"
#include "scriptimage/opcodes.h"

class gmChara;

// Projectiles never touch anything, so these answers are fixed. They still need a subject, and are
// undefined when a value that they take as a number is.

inline int opProjCancelTime(const gmChara&, int /*id*/) { return -1; }
inline int opProjContactTime(const gmChara&, int /*id*/) { return 0; }
inline bool opProjContact(const gmChara&, vxParam /*id*/, int /*value*/) { return false; }

inline bool opProjContact2Op(const gmChara&, vxParam /*id*/, int /*value*/, Comparison comparison,
                             int /*time*/) {
  console::print("%d\n", comparison);
  return false;
}

inline constexpr auto opProjGuarded = opProjContact;
inline constexpr auto opProjGuarded2Op = opProjContact2Op;
inline constexpr auto opProjGuardedTime = opProjContactTime;
inline constexpr auto opProjHit = opProjContact;
inline constexpr auto opProjHit2Op = opProjContact2Op;
inline constexpr auto opProjHitTime = opProjContactTime;
