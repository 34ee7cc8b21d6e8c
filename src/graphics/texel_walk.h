#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The ways in which a run of target pixels passes through the source. Each walk hands out its
// texels from left to right, one at a time or in groups of eight; the groups let a loop find their
// pixels without storing the texels anywhere first. A group is `operator[]`, `fromFour`,
// `fromEight` (the same texel, read the way that suits the loop), `bytes`, all eight packed with
// the first in the lowest byte, and `blank`, whether all eight are colour 0.

namespace texel_walk {

constexpr int kGroupSize = 8;

/// A `T` from memory that need not be aligned for it.
template <typename T>
T load(const void* from) {
  T value;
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
  uint64_t bytes() const { return load<uint64_t>(first); }
  bool blank() const { return bytes() == 0; }
};

/// Eight texels side by side in memory, taken from right to left.
struct ReversedGroup {
  const uint8_t* first;

  uint32_t operator[](int i) const { return first[-i]; }
  uint32_t fromFour(int i) const { return first[-i]; }
  uint32_t fromEight(int i) const { return first[-i]; }
  uint64_t bytes() const { return __builtin_bswap64(load<uint64_t>(first - (kGroupSize - 1))); }
  bool blank() const { return load<uint64_t>(first - (kGroupSize - 1)) == 0; }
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
  bool blank() const {
    return ((texels[0] | texels[1]) | (texels[2] | texels[3]) |
            ((texels[4] | texels[5]) | (texels[6] | texels[7]))) == 0;
  }
};

/// Texels from `first` on, to the right.
struct Forward {
  const uint8_t* first;

  uint32_t next() { return *first++; }
  void nextRow(int64_t pitch) { first += pitch; }
  template <typename Paint>
  void nextGroup(Paint paint) {
    paint(PackedGroup{first});
    first += kGroupSize;
  }
};

/// Texels of one row at a column that steps by a fixed-point amount, which may be negative. The
/// caller makes sure that every column reached lies within the row. `Apart` walks step so far from
/// one column that no group of them covers eight neighbours (`keepsApart`), and need not look.
template <int FractionBits, bool Apart = false>
struct Stepped {
  const uint8_t* row;
  int64_t u;
  int64_t step;

  /// Seven steps then reach at most six columns on, so the columns of a group span at most seven.
  static bool keepsApart(int64_t step) {
    return (kGroupSize - 1) * std::abs(step) < int64_t{kGroupSize - 2} << FractionBits;
  }

  uint32_t next() {
    const uint32_t texel = row[u >> FractionBits];
    u += step;
    return texel;
  }
  void nextRow(int64_t pitch) { row += pitch; }
  /// An image drawn at nearly its own width, mirrored or not, steps by one column at a time in most
  /// groups; those are read as they lie.
  template <typename Paint>
  void nextGroup(Paint paint) {
    const int64_t first = u >> FractionBits;
    const int64_t last = (u + step * (kGroupSize - 1)) >> FractionBits;
    if (!Apart && last - first == kGroupSize - 1) {
      paint(PackedGroup{row + first});
    } else if (!Apart && first - last == kGroupSize - 1) {
      paint(ReversedGroup{row + first});
    } else {
      LooseGroup group;
      for (int i = 0; i < kGroupSize; ++i) group.texels[i] = row[(u + step * i) >> FractionBits];
      paint(group);
    }
    u += step * kGroupSize;
  }
};

/// Hands `use` the walk along `row` from `u` by `step` that suits the step.
template <int FractionBits, typename Use>
void useStepped(const uint8_t* row, int64_t u, int64_t step, Use use) {
  if (Stepped<FractionBits, true>::keepsApart(step)) {
    use(Stepped<FractionBits, true>{row, u, step});
  } else {
    use(Stepped<FractionBits>{row, u, step});
  }
}

/// Texels along any line through the source, every coordinate reached lying within it. The source
/// must be `fitsSixteenBits`, so that a coordinate and a texel's offset fit 32 bits and a row
/// number and the pitch fit 16.
template <int FractionBits>
class Slanted {
 public:
  static bool fitsSixteenBits(int width, int height, int64_t pitch) {
    return std::max({width, height}) <= INT16_MAX && pitch <= INT16_MAX;
  }

  Slanted(const uint8_t* texels, int64_t pitch, int64_t u, int64_t du, int64_t v, int64_t dv)
      : texels_(texels), pitch_(pitch), u_(u), du_(du), v_(v), dv_(dv) {
#ifdef __SSE2__
    const auto lanes = [](int64_t start, int64_t step) {
      return _mm_set_epi32(static_cast<int32_t>(start + step * 3),
                           static_cast<int32_t>(start + step * 2),
                           static_cast<int32_t>(start + step), static_cast<int32_t>(start));
    };
    pitchLanes_ = _mm_set1_epi32(static_cast<int32_t>(pitch));
    uLanes_ = lanes(u, du);
    vLanes_ = lanes(v, dv);
    uStep_ = _mm_set1_epi32(static_cast<int32_t>(du * 4));
    vStep_ = _mm_set1_epi32(static_cast<int32_t>(dv * 4));
#endif
  }

  uint32_t next() {
    const uint32_t texel = texels_[(v_ >> FractionBits) * pitch_ + (u_ >> FractionBits)];
    u_ += du_;
    v_ += dv_;
    return texel;
  }

  /// The offsets of a group are worked out four at a time. The coordinates wrap in 32 bits, which
  /// leaves every one that lies within the source exact.
  template <typename Paint>
  void nextGroup(Paint paint) {
    LooseGroup group;
#ifdef __SSE2__
    for (int half = 0; half < kGroupSize; half += 4) {
      const __m128i column = _mm_srli_epi32(uLanes_, FractionBits);
      const __m128i row = _mm_srli_epi32(vLanes_, FractionBits);
      const __m128i offsets = _mm_add_epi32(_mm_madd_epi16(row, pitchLanes_), column);
      uLanes_ = _mm_add_epi32(uLanes_, uStep_);
      vLanes_ = _mm_add_epi32(vLanes_, vStep_);
      // Two offsets at a time go over to the integer unit; one shuffle brings the second pair. It
      // writes the whole of its register, so that it waits for no earlier use of that register.
      const auto low = static_cast<uint64_t>(_mm_cvtsi128_si64(offsets));
      const auto high = static_cast<uint64_t>(
          _mm_cvtsi128_si64(_mm_shuffle_epi32(offsets, _MM_SHUFFLE(3, 2, 3, 2))));
      group.texels[half] = texels_[static_cast<uint32_t>(low)];
      group.texels[half + 1] = texels_[low >> 32];
      group.texels[half + 2] = texels_[static_cast<uint32_t>(high)];
      group.texels[half + 3] = texels_[high >> 32];
    }
    u_ += du_ * kGroupSize;
    v_ += dv_ * kGroupSize;
#else
    for (uint32_t& texel : group.texels) texel = next();
#endif
    paint(group);
  }

 private:
  const uint8_t* texels_;
  int64_t pitch_;
  int64_t u_;
  int64_t du_;
  int64_t v_;
  int64_t dv_;
#ifdef __SSE2__
  /// The pitch, and the coordinates of the next four texels with the step over four, in 32 bits.
  __m128i pitchLanes_;
  __m128i uLanes_;
  __m128i vLanes_;
  __m128i uStep_;
  __m128i vStep_;
#endif
};

}  // namespace texel_walk
