#pragma once

#include <cstdint>
#include <cstring>

// The ways in which a run of target pixels passes through the source. Each walk hands out its
// texels from left to right, one at a time or in groups of eight; the groups let a loop find their
// pixels without storing the texels anywhere first. A group is `operator[]`, `fromFour`,
// `fromEight` (the same texel, read the way that suits the loop) and `bytes`, all eight packed
// with the first in the lowest byte.

namespace texel_walk {

constexpr int kGroupSize = 8;

inline uint64_t load64(const uint8_t* from) {
  uint64_t value;
  std::memcpy(&value, from, sizeof value);
  return value;
}

/// Eight texels that lie side by side in memory. A texel can be loaded on its own, or shifted out
/// of a load of four or of all eight, which trades a load for two instructions.
struct PackedGroup {
  const uint8_t* first;

  uint32_t operator[](int i) const { return first[i]; }
  uint32_t fromFour(int i) const {
    uint32_t four;
    std::memcpy(&four, first + (i & 4), sizeof four);
    return four >> (8 * (i & 3)) & 0xFF;
  }
  uint32_t fromEight(int i) const { return bytes() >> (8 * i) & 0xFF; }
  uint64_t bytes() const { return load64(first); }
};

/// Eight texels side by side in memory, taken from right to left.
struct ReversedGroup {
  const uint8_t* first;

  uint32_t operator[](int i) const { return first[-i]; }
  uint32_t fromFour(int i) const { return first[-i]; }
  uint32_t fromEight(int i) const { return first[-i]; }
  uint64_t bytes() const { return __builtin_bswap64(load64(first - (kGroupSize - 1))); }
};

/// Eight texels read one by one.
struct LooseGroup {
  uint32_t texels[kGroupSize];

  uint32_t operator[](int i) const { return texels[i]; }
  uint32_t fromFour(int i) const { return texels[i]; }
  uint32_t fromEight(int i) const { return texels[i]; }
  uint64_t bytes() const {
    uint64_t packed = 0;
    for (int i = 0; i < kGroupSize; ++i) packed |= uint64_t{texels[i]} << (8 * i);
    return packed;
  }
};

/// Texels from `first` on, to the right.
struct Forward {
  const uint8_t* first;

  uint32_t next() { return *first++; }
  template <typename Paint>
  void nextGroup(Paint paint) {
    paint(PackedGroup{first});
    first += kGroupSize;
  }
};

/// Texels of one row at a column that steps by a fixed-point amount, which may be negative. The
/// caller makes sure that every column reached lies within the row.
template <int FractionBits>
struct Stepped {
  const uint8_t* row;
  int64_t u;
  int64_t step;

  uint32_t next() {
    const uint32_t texel = row[u >> FractionBits];
    u += step;
    return texel;
  }
  /// An image drawn at nearly its own width, mirrored or not, steps by one column at a time in most
  /// groups; those are read as they lie.
  template <typename Paint>
  void nextGroup(Paint paint) {
    const int64_t first = u >> FractionBits;
    const int64_t last = (u + step * (kGroupSize - 1)) >> FractionBits;
    if (last - first == kGroupSize - 1) {
      paint(PackedGroup{row + first});
    } else if (first - last == kGroupSize - 1) {
      paint(ReversedGroup{row + first});
    } else {
      LooseGroup group;
      for (int i = 0; i < kGroupSize; ++i) group.texels[i] = row[(u + step * i) >> FractionBits];
      paint(group);
    }
    u += step * kGroupSize;
  }
};

}  // namespace texel_walk
