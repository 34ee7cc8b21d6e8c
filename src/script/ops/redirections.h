#pragma once

#include "script/env.h"
#include "script/value.h"

// A redirection only notes whom it means. The next trigger to run consumes it, even one inside the
// arguments of the trigger that it was written for.

template <vxRedirectKind Kind>
bool redirect(vxEnv* env) {
  env->redirectKind = Kind;
  return true;
}

/// An undefined id aborts the line.
template <vxRedirectKind Kind>
bool redirectById(vxEnv* env) {
  vxParam id;
  if (!env->pop(id) || !id.isDefined()) return false;
  env->redirectArg = id.toInt();
  return redirect<Kind>(env);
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
