#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string_view>

// Content supplies most of the numbers that the programs compute with, so each operation that C++
// leaves undefined on overflow has a defined form here.

/// The low 32 bits of `value`.
constexpr int wrapToInt(int64_t value) { return static_cast<int>(value); }
constexpr int wrapAdd(int a, int b) { return wrapToInt(int64_t{a} + b); }
constexpr int wrapSub(int a, int b) { return wrapToInt(int64_t{a} - b); }
constexpr int wrapMul(int a, int b) { return wrapToInt(int64_t{a} * b); }
constexpr int wrapNeg(int a) { return wrapSub(0, a); }
/// INT_MIN / -1 is INT_MIN. `b` is not 0.
constexpr int wrapDiv(int a, int b) { return wrapToInt(int64_t{a} / b); }
/// INT_MIN % -1 is 0. `b` is not 0.
constexpr int wrapMod(int a, int b) { return wrapToInt(int64_t{a} % b); }

/// The int nearest to `value`.
constexpr int saturateToInt(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}
constexpr int saturatingAdd(int a, int b) { return saturateToInt(int64_t{a} + b); }

/// Whether `index` names one of `count` elements.
constexpr bool isIndexOf(int index, int64_t count) { return index >= 0 && index < count; }

/// Truncates toward zero. NaN, and whatever an int cannot hold, gives INT_MIN.
constexpr int truncToInt(double value) {
  return value > INT_MIN - 1.0 && value < INT_MAX + 1.0 ? static_cast<int>(value) : INT_MIN;
}

/// Clamps first and truncates then, so that a huge value lands on the right end. NaN gives `low`.
constexpr int clampToInt(double value, int low = INT_MIN, int high = INT_MAX) {
  if (value >= high) return high;
  return value > low ? static_cast<int>(value) : low;
}

/// The number that `text` starts with: white space, a sign, digits. It wraps at 32 bits, and is 0
/// without digits.
int parseInt(std::string_view text);

/// The plain decimal that `text` starts with (white space, a sign, digits, a point, an exponent),
/// whatever the locale; 0 without digits. Hexadecimal, "inf" and "nan" are not numbers.
double parseDouble(std::string_view text);
inline float parseFloat(std::string_view text) { return static_cast<float>(parseDouble(text)); }
