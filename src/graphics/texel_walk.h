#pragma once

#include <cstdint>
#include <cstring>

// The ways in which a run of target pixels passes through the source. Each walk hands out its
// texels from left to right, one at a time or eight at a time; the eight-texel groups let a loop
// find their pixels without storing the texels anywhere first.

namespace texel_walk {

constexpr int kGroupSize = 8;

/// Eight texels that lie side by side in memory. Each can be read on its own, which costs a load,
/// or shifted out of a load of four, which costs two instructions more: the second suits a loop
/// that waits for its loads.
struct PackedGroup {
  const uint8_t* first;

  uint32_t operator[](int i) const { return first[i]; }
  uint32_t shifted(int i) const {
    uint32_t four;
    std::memcpy(&four, first + (i & 4), sizeof four);
    return four >> (8 * (i & 3)) & 0xFF;
  }
};

/// Eight texels read one by one.
struct LooseGroup {
  uint32_t texels[kGroupSize];

  uint32_t operator[](int i) const { return texels[i]; }
  uint32_t shifted(int i) const { return texels[i]; }
  uint64_t bytes() const {
    uint64_t packed = 0;
    for (int i = 0; i < kGroupSize; ++i) packed |= uint64_t{texels[i]} << (8 * i);
    return packed;
  }
};

inline uint64_t bytesOf(const PackedGroup& group) {
  uint64_t bytes;
  std::memcpy(&bytes, group.first, sizeof bytes);
  return bytes;
}
inline uint64_t bytesOf(const LooseGroup& group) { return group.bytes(); }

/// Texels from `first` on, to the right.
struct Forward {
  const uint8_t* first;

  uint32_t next() { return *first++; }
  PackedGroup nextGroup() {
    const PackedGroup group{first};
    first += kGroupSize;
    return group;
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
  LooseGroup nextGroup() {
    LooseGroup group;
    for (int i = 0; i < kGroupSize; ++i) group.texels[i] = row[(u + step * i) >> FractionBits];
    u += step * kGroupSize;
    return group;
  }
};

}  // namespace texel_walk
