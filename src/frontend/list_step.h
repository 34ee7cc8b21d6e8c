#pragma once

#include <algorithm>

/// One step, 1 or -1, along a list of `count` places. At either end it wraps round or stays.
constexpr int stepWithin(int place, int step, int count, bool wraps) {
  return wraps ? (place + step + count) % count : std::clamp(place + step, 0, count - 1);
}
