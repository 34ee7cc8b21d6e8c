/*
 * Computes the operators of expressions on `vxParam` operands. `byKind` and `intsOnly` look at the
 * operands' kinds, pass the plain numbers to an int or float function and wrap its answer with
 * `toValue`; a function without an answer returns an empty optional. Relations and intervals take
 * the same path, while the logical operators go by whether each operand is nonzero.
 */
#pragma once

#include <cmath>
#include <functional>
#include <optional>

#include "platform/numbers.h"
#include "script/ops/result.h"
#include "script/value.h"

// The operators of expressions. Ints wrap at 32 bits; one operand that is no int makes the whole
// operation single-precision float.

/// Applies `onInts` when every operand is an int and `onFloats` otherwise. Undefined spreads.
vxParam byKind(auto onInts, auto onFloats, auto... operands) {
  // The int test must come first, since ints are defined too: 7 / 2 stays an int division, while 7
  // / 2.0 converts both operands and gives 3.5.
  if ((operands.isInt() && ...)) return toValue(onInts(operands.value...));
  if ((operands.isDefined() && ...)) return toValue(onFloats(operands.toFloat()...));
  return {};
}

/// For the operators that exist for ints alone.
vxParam intsOnly(auto onInts, auto... operands) {
  // A float is not truncated to fit: 5.0 % 2 is undefined.
  return (operands.isInt() && ...) ? toValue(onInts(operands.value...)) : vxParam();
}

inline std::optional<int> intQuotient(int a, int b) {
  return b == 0 ? std::nullopt : std::optional(wrapDiv(a, b));
}

inline std::optional<float> floatQuotient(float a, float b) {
  // Without this test the quotient would be an infinity or NaN. Negative zero compares equal to
  // 0.0, so it is caught as well.
  return b == 0.0f ? std::nullopt : std::optional(a / b);
}

inline std::optional<int> intRemainder(int a, int b) {
  return b == 0 ? std::nullopt : std::optional(wrapMod(a, b));
}

inline std::optional<int> intPower(int base, int exponent) {
  if (base < 0 || exponent < 0) return std::nullopt;
  int result = 1;
  // Squares the base while halving the exponent, and multiplies the base in at each odd exponent.
  // For 3 to the 5th, the result becomes 3, the base goes to 9 and then 81, and 3 * 81 gives 243.
  // An exponent of 0 skips the loop and gives 1, even for base 0.
  for (; exponent != 0; exponent /= 2, base = wrapMul(base, base)) {
    if (exponent % 2 != 0) result = wrapMul(result, base);
  }
  return result;
}

inline std::optional<double> floatPower(double base, double exponent) {
  if (base < 0.0 || exponent < 0.0) return std::nullopt;
  return std::pow(base, exponent);
}

inline vxParam opAdd(vxParam a, vxParam b) { return byKind(wrapAdd, std::plus(), a, b); }
inline vxParam opSub(vxParam a, vxParam b) { return byKind(wrapSub, std::minus(), a, b); }
inline vxParam opMul(vxParam a, vxParam b) { return byKind(wrapMul, std::multiplies(), a, b); }
inline vxParam opDiv(vxParam a, vxParam b) { return byKind(intQuotient, floatQuotient, a, b); }
inline vxParam opMod(vxParam a, vxParam b) { return intsOnly(intRemainder, a, b); }
inline vxParam opPow(vxParam a, vxParam b) { return byKind(intPower, floatPower, a, b); }

// The unary operators, unlike the binary ones, do not take an omitted value for 0.0.

inline vxParam opMinus(vxParam x) {
  return x.isFloat() ? vxParam(-x.toFloat()) : intsOnly(wrapNeg, x);
}
inline vxParam opLogicalNot(vxParam x) {
  // This asks for an int or a float by name, a narrower test than the `isDefined` that the binary
  // operators use.
  return x.isInt() || x.isFloat() ? toValue(!x.isNonZero()) : vxParam();
}
inline vxParam opBitNot(vxParam x) { return intsOnly(std::bit_not(), x); }

inline vxParam opBitAnd(vxParam a, vxParam b) { return intsOnly(std::bit_and(), a, b); }
inline vxParam opBitOr(vxParam a, vxParam b) { return intsOnly(std::bit_or(), a, b); }
inline vxParam opBitXor(vxParam a, vxParam b) { return intsOnly(std::bit_xor(), a, b); }

/// Nothing short-circuits: both operands have run, and `0 && undefined` is undefined.
template <typename Connective>
vxParam logical(vxParam a, vxParam b) {
  if (!a.isDefined() || !b.isDefined()) return {};
  // Both operands become bools first, so with `not_equal_to` the values 2 and 1 give false: each
  // is nonzero.
  return toValue(Connective()(a.isNonZero(), b.isNonZero()));
}

inline constexpr auto opLogicalAnd = logical<std::logical_and<>>;
inline constexpr auto opLogicalOr = logical<std::logical_or<>>;
inline constexpr auto opLogicalXor = logical<std::not_equal_to<>>;

template <typename Relation>
vxParam relation(vxParam a, vxParam b) {
  // A mixed pair is compared as floats, so the int 16777217 equals 16777216.0, the nearest float
  // to it.
  return byKind(Relation(), Relation(), a, b);
}

inline constexpr auto opEq = relation<std::equal_to<>>;
inline constexpr auto opNotEq = relation<std::not_equal_to<>>;
inline constexpr auto opLt = relation<std::less<>>;
inline constexpr auto opGt = relation<std::greater<>>;
inline constexpr auto opLtEq = relation<std::less_equal<>>;
inline constexpr auto opGtEq = relation<std::greater_equal<>>;

using OpenEnd = std::less<>;
using ClosedEnd = std::less_equal<>;

template <typename LowEnd, typename HighEnd>
vxParam inInterval(vxParam value, vxParam low, vxParam high) {
  // Each bound has its own relation, with the smaller side on the left. For value 5 in 5 to 8, a
  // closed low end holds (5 <= 5) and an open one fails (5 < 5). Bounds in reverse order contain
  // nothing, and one float among the three makes the whole test a float one.
  const auto inside = [](auto x, auto a, auto b) { return LowEnd()(a, x) && HighEnd()(x, b); };
  return byKind(inside, inside, value, low, high);
}

inline constexpr auto opEqOpenOpen = inInterval<OpenEnd, OpenEnd>;
inline constexpr auto opEqOpenClosed = inInterval<OpenEnd, ClosedEnd>;
inline constexpr auto opEqClosedOpen = inInterval<ClosedEnd, OpenEnd>;
inline constexpr auto opEqClosedClosed = inInterval<ClosedEnd, ClosedEnd>;
inline constexpr auto opNotEqOpenOpen = negated<opEqOpenOpen>;
inline constexpr auto opNotEqOpenClosed = negated<opEqOpenClosed>;
inline constexpr auto opNotEqClosedOpen = negated<opEqClosedOpen>;
inline constexpr auto opNotEqClosedClosed = negated<opEqClosedClosed>;
