#pragma once

#include "script/machine.h"

// A redirection only notes whom it means. The next trigger to run consumes it, even one inside the
// arguments of the trigger that it was written for.

template <vxRedirectKind Kind>
bool redirect(vxMachine& machine) {
  machine.env.redirectKind = Kind;
  return true;
}

/// An undefined id aborts the line.
template <vxRedirectKind Kind>
bool redirectById(vxMachine& machine) {
  if (!machine.pop(1) || !machine.popped()->isDefined()) return false;
  machine.env.redirectArg = machine.popped()->toInt();
  return redirect<Kind>(machine);
}

inline constexpr auto opRedirParent = redirect<vxREDIRECT_PARENT>;
inline constexpr auto opRedirRoot = redirect<vxREDIRECT_ROOT>;
inline constexpr auto opRedirPartner = redirect<vxREDIRECT_PARTNER>;
inline constexpr auto opRedirHelper = redirect<vxREDIRECT_HELPER>;
inline constexpr auto opRedirTarget = redirect<vxREDIRECT_TARGET>;
inline constexpr auto opRedirEnemy = redirect<vxREDIRECT_ENEMY>;
inline constexpr auto opRedirEnemyNear = redirect<vxREDIRECT_ENEMYNEAR>;
inline constexpr auto opRedirHelperId = redirectById<vxREDIRECT_HELPER_ID>;
inline constexpr auto opRedirTargetId = redirectById<vxREDIRECT_TARGET_ID>;
inline constexpr auto opRedirEnemyId = redirectById<vxREDIRECT_ENEMY_ID>;
inline constexpr auto opRedirEnemyNearId = redirectById<vxREDIRECT_ENEMYNEAR_ID>;
inline constexpr auto opRedirPlayerId = redirectById<vxREDIRECT_PLAYERID>;
