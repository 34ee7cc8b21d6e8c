/*
 * Looks up one field of the hit data that a character carries and returns it as a script value. A
 * single switch maps each HitVar to its member, and toValue brings the differing member types to
 * one: floating-point members stay floats, while flags and enumerators become ints. Fields without
 * a source answer either 0 or undefined, depending on their group at the end of the switch.
 */
#pragma once

#include "chara/chara.h"
#include "script/ops/result.h"
#include "scriptimage/hit_vars.h"

/// A value of the last hit that the character received.
inline vxParam opGetHitVar(const gmChara& chara, HitVar field) {
  // A reference, so the whole hit record is not copied for one field.
  const gmHitDef& hit = chara.hitState;
  // clang-format off
  switch (field) {
    case HitVar::Type:              return toValue(hit.gotType);
    case HitVar::AnimType:          return toValue(hit.gotAnimType);
    case HitVar::AirType:           return toValue(hit.gotAirType);
    case HitVar::GroundType:        return toValue(hit.gotGroundType);
    case HitVar::Damage:            return toValue(hit.gotDamage);
    // The one field here that is read from the character itself and not from its hitState.
    case HitVar::HitCount:          return toValue(chara.hitCount);
    case HitVar::HitShakeTime:      return toValue(hit.hitShakeTime);
    case HitVar::HitTime:           return toValue(hit.hitTime);
    case HitVar::SlideTime:         return toValue(hit.slideTime);
    case HitVar::CtrlTime:          return toValue(hit.ctrlTime);
    case HitVar::RecoverTime:       return toValue(hit.recoverTime);
    case HitVar::XVel:              return toValue(hit.gotVelocity.x);
    case HitVar::YVel:              return toValue(hit.gotVelocity.y);
    case HitVar::YAccel:            return toValue(hit.gotYAccel);
    case HitVar::Guarded:           return toValue(hit.guarded);
    case HitVar::Fall:              return toValue(hit.gotFall);
    case HitVar::FallDamage:        return toValue(hit.fallDamage);
    case HitVar::FallXVel:          return toValue(hit.fallXVelocity);
    case HitVar::FallYVel:          return toValue(hit.fallYVelocity);
    case HitVar::FallRecover:       return toValue(hit.fallRecover);
    case HitVar::FallRecoverTime:   return toValue(hit.fallRecoverTime);
    case HitVar::FallKill:          return toValue(hit.fallKill);
    case HitVar::FallEnvShakeTime:  return toValue(hit.fallEnvShakeTime);
    case HitVar::FallEnvShakeFreq:  return toValue(hit.fallEnvShakeFreq);
    case HitVar::FallEnvShakeAmpl:  return toValue(hit.fallEnvShakeAmpl);
    case HitVar::FallEnvShakePhase: return toValue(hit.fallEnvShakePhase);
    // Nothing records the rest.
    case HitVar::FallCount:
    case HitVar::XOff:
    case HitVar::YOff:
    case HitVar::ZOff:
    case HitVar::ChainId:
    // These answer a defined 0, so an expression that uses them still gets a number.
    case HitVar::IsBound:           return toValue(0);
    case HitVar::XVelAdd:
    // These leave the switch and reach the empty return, so they are undefined, as is a field
    // value that matches no case.
    case HitVar::YVelAdd:           break;
  }
  // clang-format on
  return {};
}
