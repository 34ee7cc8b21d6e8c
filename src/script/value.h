#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

#include "platform/numbers.h"

enum vxParamKind : uint32_t {
  /// No value: a division by zero, a domain error, a redirection to nobody.
  vxPARAM_UNDEFINED,
  vxPARAM_INT,
  vxPARAM_FLOAT,
  /// An element left empty in a comma list. It reads as zero.
  vxPARAM_OMITTED,
};

/// One typed script value. A new one is undefined.
struct vxParam {
  vxParamKind kind = vxPARAM_UNDEFINED;
  /// An int, or the bits of a float. Zero for the other two kinds.
  int value = 0;

  constexpr vxParam() = default;
  constexpr explicit vxParam(int number) : kind(vxPARAM_INT), value(number) {}
  constexpr explicit vxParam(float number)
      : kind(vxPARAM_FLOAT), value(std::bit_cast<int>(number)) {}

  static constexpr vxParam omitted() {
    vxParam result;
    result.kind = vxPARAM_OMITTED;
    return result;
  }

  constexpr bool isDefined() const { return kind != vxPARAM_UNDEFINED; }
  constexpr bool isInt() const { return kind == vxPARAM_INT; }
  constexpr bool isFloat() const { return kind == vxPARAM_FLOAT; }

  /// A float is truncated toward zero; undefined and omitted read as 0.
  int toInt() const { return isFloat() ? truncToInt(toFloat()) : value; }

  /// Undefined and omitted read as 0.0.
  constexpr float toFloat() const {
    return isFloat() ? std::bit_cast<float>(value) : static_cast<float>(value);
  }

  /// The float reading for a float; otherwise the integer reading as an int, an enum or a flag,
  /// which 0.5 therefore leaves clear.
  template <typename T>
  T as() const {
    if constexpr (std::is_floating_point_v<T>) {
      return toFloat();
    } else {
      return static_cast<T>(toInt());
    }
  }

  /// Truth as an operand of `&&`, `||`, `^^` and IfElse. NaN is false.
  constexpr bool isNonZero() const {
    return isFloat() ? toFloat() < 0.0f || toFloat() > 0.0f : value != 0;
  }

  /// Truth as the result of a trigger line, where an omitted value holds too.
  constexpr bool isTrue() const { return isNonZero() || kind == vxPARAM_OMITTED; }

  /// The same kind and the same bits; this is not the script's `=`.
  friend constexpr bool operator==(vxParam, vxParam) = default;
};
