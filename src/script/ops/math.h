/*
 * Provides the arithmetic functions of scripts on top of the standard library. Where an argument
 * lies outside a function's domain, the op returns an empty optional, which stands for undefined,
 * instead of passing on a NaN.
 */
#pragma once

#include <cmath>
#include <optional>

#include "platform/numbers.h"
#include "platform/random.h"
#include "script/value.h"

// The functions that a script can call. Angles are in radians.

inline double opSin(double x) { return std::sin(x); }
inline double opCos(double x) { return std::cos(x); }
inline double opTan(double x) { return std::tan(x); }
inline double opAtan(double x) { return std::atan(x); }
inline double opExp(double x) { return std::exp(x); }
inline int opCeil(double x) { return truncToInt(std::ceil(x)); }
// Rounding comes before the cut to int: -1.5 gives -2, where truncation alone would give -1.
inline int opFloor(double x) { return truncToInt(std::floor(x)); }

inline std::optional<double> opAsin(double x) {
  // A NaN fails this comparison too, and so ends up undefined.
  return std::abs(x) <= 1.0 ? std::optional(std::asin(x)) : std::nullopt;
}

inline std::optional<double> opAcos(double x) {
  return std::abs(x) <= 1.0 ? std::optional(std::acos(x)) : std::nullopt;
}

inline std::optional<double> opLn(double x) {
  return x > 0.0 ? std::optional(std::log(x)) : std::nullopt;
}

/// A base of 1 is no error: the division gives an infinity or NaN.
inline std::optional<double> opLog(double base, double x) {
  return base > 0.0 && x > 0.0 ? std::optional(std::log(x) / std::log(base)) : std::nullopt;
}

/// A negative zero stays negative.
inline vxParam opAbs(vxParam x) {
  if (x.isFloat()) return x.toFloat() < 0.0f ? vxParam(-x.toFloat()) : x;
  return x.isDefined() ? vxParam(x.value < 0 ? wrapNeg(x.value) : x.value) : x;
}

inline vxParam opIfElse(vxParam condition, vxParam whenTrue, vxParam whenFalse) {
  if (!condition.isDefined()) return {};
  // Both branches arrive already evaluated; the chosen one is returned as it is, even if
  // undefined.
  return condition.isNonZero() ? whenTrue : whenFalse;
}

inline int opRandom() {
  constexpr int kRange = 1000;
  return nextRandom() % kRange;
}
