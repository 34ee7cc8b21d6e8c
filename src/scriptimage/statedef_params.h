#pragma once

#include <array>
#include <cstdint>

#include "scriptimage/image_format.h"
#include "scriptimage/keyword_list.h"

// clang-format off
#define VX_STATEDEF_PARAMS(ENTRY)           \
  ENTRY(Anim, "ANIM")                       \
  ENTRY(Ctrl, "CTRL")                       \
  ENTRY(FaceP2, "FACEP2")                   \
  ENTRY(HitCountPersist, "HITCOUNTPERSIST") \
  ENTRY(HitDefPersist, "HITDEFPERSIST")     \
  ENTRY(Juggle, "JUGGLE")                   \
  ENTRY(MoveHitPersist, "MOVEHITPERSIST")   \
  ENTRY(MoveType, "MOVETYPE")               \
  ENTRY(Physics, "PHYSICS")                 \
  ENTRY(PowerAdd, "POWERADD")               \
  ENTRY(SprPriority, "SPRPRIORITY")         \
  ENTRY(Type, "TYPE")                       \
  ENTRY(VelSet, "VELSET")
// clang-format on

/// The line kind of a statedef's parameter line.
enum class StatedefParam : uint16_t {
  BeforeFirst = vxID_STATEDEF_PARAM - 1,
  VX_STATEDEF_PARAMS(VX_LIST_ENUMERATOR)
};

/// Entry i is the keyword of id vxID_STATEDEF_PARAM + i.
inline constexpr std::array kStatedefParamKeywords = {VX_STATEDEF_PARAMS(VX_LIST_KEYWORD)};
