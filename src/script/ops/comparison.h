#pragma once

#include <optional>

#include "scriptimage/opcodes.h"

/// Applies the operator that a trigger carries as an operand word. Nothing for an unknown code.
constexpr std::optional<bool> compare(int a, Comparison comparison, int b) {
  switch (comparison) {
    case Comparison::Equal: return a == b;
    case Comparison::NotEqual: return a != b;
    case Comparison::Greater: return a > b;
    case Comparison::GreaterOrEqual: return a >= b;
    case Comparison::Less: return a < b;
    case Comparison::LessOrEqual: return a <= b;
  }
  return std::nullopt;
}

constexpr bool isKnown(Comparison comparison) { return compare(0, comparison, 0).has_value(); }
