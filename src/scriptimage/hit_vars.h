/*
 * Builds two matching views of one list of hit fields: the enumerators that number them and the
 * table of their keywords. Both come from the same macro, so a field number is also the index of
 * its keyword, and an entry cannot be added to one view alone. In an expression the number is an
 * ordinary pushed value: for `GetHitVar(damage)` the code pushes 6, and the opcode itself has no
 * operand words.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "scriptimage/keyword_list.h"

// clang-format off
#define VX_HIT_VARS(ENTRY)                        \
  ENTRY(XVelAdd, "XVELADD")                       \
  ENTRY(YVelAdd, "YVELADD")                       \
  ENTRY(Type, "TYPE")                             \
  ENTRY(AnimType, "ANIMTYPE")                     \
  ENTRY(AirType, "AIRTYPE")                       \
  ENTRY(GroundType, "GROUNDTYPE")                 \
  ENTRY(Damage, "DAMAGE")                         \
  ENTRY(HitCount, "HITCOUNT")                     \
  ENTRY(FallCount, "FALLCOUNT")                   \
  ENTRY(HitShakeTime, "HITSHAKETIME")             \
  ENTRY(HitTime, "HITTIME")                       \
  ENTRY(SlideTime, "SLIDETIME")                   \
  ENTRY(CtrlTime, "CTRLTIME")                     \
  ENTRY(RecoverTime, "RECOVERTIME")               \
  ENTRY(XOff, "XOFF")                             \
  ENTRY(YOff, "YOFF")                             \
  ENTRY(ZOff, "ZOFF")                             \
  ENTRY(XVel, "XVEL")                             \
  ENTRY(YVel, "YVEL")                             \
  ENTRY(YAccel, "YACCEL")                         \
  ENTRY(ChainId, "CHAINID")                       \
  ENTRY(Guarded, "GUARDED")                       \
  ENTRY(IsBound, "ISBOUND")                       \
  ENTRY(Fall, "FALL")                             \
  ENTRY(FallDamage, "FALL.DAMAGE")                \
  ENTRY(FallXVel, "FALL.XVEL")                    \
  ENTRY(FallYVel, "FALL.YVEL")                    \
  ENTRY(FallRecover, "FALL.RECOVER")              \
  ENTRY(FallRecoverTime, "FALL.RECOVERTIME")      \
  ENTRY(FallKill, "FALL.KILL")                    \
  ENTRY(FallEnvShakeTime, "FALL.ENVSHAKE.TIME")   \
  ENTRY(FallEnvShakeFreq, "FALL.ENVSHAKE.FREQ")   \
  ENTRY(FallEnvShakeAmpl, "FALL.ENVSHAKE.AMPL")   \
  ENTRY(FallEnvShakePhase, "FALL.ENVSHAKE.PHASE")
// clang-format on

/// The field number that `GetHitVar(name)` pushes before its opcode.
enum class HitVar : int32_t { VX_HIT_VARS(VX_LIST_ENUMERATOR) };

/// Indexed by field number.
inline constexpr std::array kHitVarKeywords = {VX_HIT_VARS(VX_LIST_KEYWORD)};
// One past the last field number: 34 entries give the numbers 0 to 33. A field number taken from
// the stack should be compared with this before it indexes the table. Keywords must match in full,
// because FALL (23) is also the beginning of FALL.DAMAGE (24).
constexpr size_t kHitVarCount = kHitVarKeywords.size();
