/*
 * Yields constants that are either fixed by the op or built from its 16-bit operand words.
 */
#pragma once

#include <bit>
#include <cstdint>

#include "script/value.h"
#include "scriptimage/image_format.h"

inline int opPushIntZero() { return 0; }
inline int opPushIntOne() { return 1; }
/* The cast restores the sign: 0xFFFF becomes -1, not 65535. */
inline int opPushInt16(uint16_t word) { return static_cast<int16_t>(word); }
inline int opPushInt32(uint16_t low, uint16_t high) { return joinWords(low, high); }
inline float opPushFloat(uint16_t low, uint16_t high) {
  return std::bit_cast<float>(joinWords(low, high));
}
inline vxParam opPushEmpty() { return vxParam::omitted(); }
