#pragma once

#include <optional>
#include <type_traits>

#include "script/value.h"

/// What an op returns, as a script value: numbers keep their kind (a double is rounded to a float),
/// flags and enumerators become ints, and an empty optional is undefined.
template <typename T>
vxParam toValue(T result) {
  if constexpr (std::is_same_v<T, vxParam>) {
    return result;
  } else if constexpr (std::is_floating_point_v<T>) {
    return vxParam(static_cast<float>(result));
  } else {
    return vxParam(static_cast<int>(result));
  }
}

template <typename T>
vxParam toValue(std::optional<T> result) {
  return result ? toValue(*result) : vxParam();
}

template <auto Op>
struct Negation;

template <typename Result, typename... Args, Result (*Op)(Args...)>
struct Negation<Op> {
  static vxParam call(Args... args) {
    const vxParam answer = toValue(Op(args...));
    return answer.isDefined() ? toValue(!answer.isNonZero()) : answer;
  }
};

/// The `!=` form of an op. Undefined stays undefined.
template <auto Op>
constexpr auto negated = Negation<Op>::call;
