// The vector loops of the modes that read the target, in terms of a width. This file is no header
// of its own: the loops' source includes it once for each build, in a namespace of that build's,
// with VELMORA_LANES and VELMORA_LANES_MEMBER marking what is built for that width.

template <typename To, typename From>
VELMORA_LANES To as(From value) {
  return __builtin_bit_cast(To, value);
}

template <typename T>
VELMORA_LANES T load(const void* from) {
  T value;
  std::memcpy(&value, from, sizeof value);
  return value;
}

template <typename T>
VELMORA_LANES void store(void* to, T value) {
  std::memcpy(to, &value, sizeof value);
}

// What the vector extensions have no operator for, in forms that build for any processor. Of some
// of these forms GCC 12 makes two or three x86 instructions where one would do, which costs the
// loops that use them a tenth of their speed; there, x86 asks for that one by name.

/// Differences that stop at zero instead of wrapping.
template <typename Halves>
VELMORA_LANES Halves saturatedDifference(Halves a, Halves b) {
#ifdef __SSE2__
  // Only the wide form: of the baseline's, GCC makes the one instruction.
  if constexpr (sizeof a == 32) {
    return as<Halves>(_mm256_subs_epu16(as<__m256i>(a), as<__m256i>(b)));
  }
#endif
  return (a > b ? a : b) - b;
}

/// Sums that stick at the top of the lane instead of wrapping.
template <typename Halves>
VELMORA_LANES Halves saturatedSum(Halves a, Halves b) {
#ifdef __SSE2__
  if constexpr (sizeof a == 32) {
    return as<Halves>(_mm256_adds_epu16(as<__m256i>(a), as<__m256i>(b)));
  } else {
    return as<Halves>(_mm_adds_epu16(as<__m128i>(a), as<__m128i>(b)));
  }
#else
  // The room left above `a` runs out just where the sum would pass the top.
  return ~saturatedDifference(~a, b);
#endif
}

/// The low halves of the words of `low` with the high halves of the words of `high`.
template <typename Halves, typename Words>
VELMORA_LANES Halves joinedHalves(Words low, Words high) {
  const auto inHigh = as<Halves>(Words{} + 0xFFFF0000);
  return inHigh ? as<Halves>(high) : as<Halves>(low);
}

template <typename Halves, typename Bytes, size_t... I>
VELMORA_LANES Halves widened(Bytes bytes, std::index_sequence<I...> /*lanes*/) {
  return as<Halves>(
      __builtin_shufflevector(bytes, Bytes{}, (I % 2 ? sizeof bytes + I / 2 : I / 2)...));
}

/// Each of `bytes` in a lane of 16 bits of its own. Interleaved with zeros, they take GCC 12 one
/// instruction, where a conversion takes several.
template <typename Halves, typename Bytes>
VELMORA_LANES Halves widened(Bytes bytes) {
  return widened<Halves>(bytes, std::make_index_sequence<2 * sizeof bytes>{});
}

template <int Bytes>
struct Width : Vectors<Bytes> {
  static constexpr int kWords = Bytes / sizeof(uint32_t);
  /// The pixels done together: the target pixels of one vector.
  static constexpr int kGroup = 2 * kWords;
  /// Where the colour of pixel `i` of a group is stored: the even pixels' first, then the odd
  /// ones'.
  static constexpr int slotOf(int i) { return i % 2 * kWords + i / 2; }
};

/// Red, green and blue, each in lanes of its own.
template <typename Halves>
using Channels = Colour<Halves>;

/// `value` shifted left by `Bits`, or right when they are negative.
template <int Bits, typename Halves>
VELMORA_LANES Halves shifted(Halves value) {
  if constexpr (Bits >= 0) return value << Bits;
  return value >> -Bits;
}

/// The target pixels for channels that are `Scale` times their value, give or take less than
/// `Scale`; so 1 for the values themselves. Each value is at most 255, so blue, which ends up at
/// the bottom, needs no mask.
template <int Scale, typename Halves>
VELMORA_LANES Halves pack(const Channels<Halves>& scaled) {
  constexpr int kScaleBits = std::countr_zero(unsigned{Scale});
  constexpr int kByteBits = 8;
  return (shifted<kRedShift + kBlueBits - kByteBits - kScaleBits>(scaled[0]) & kRedMask) |
         (shifted<kGreenShift + kGreenBits - kByteBits - kScaleBits>(scaled[1]) & kGreenMask) |
         shifted<kBlueBits - kByteBits - kScaleBits>(scaled[2]);
}

template <BlendMode Mode, bool Capped, bool Tinted, int Bytes>
struct Mix {
  using Words = typename Width<Bytes>::Words;
  using Halves = typename Width<Bytes>::Halves;
  static constexpr bool kReadsColours = readsSourceColours(Mode);
  /// What a combined channel is of its value: a sum or difference weighed in 256ths comes out
  /// 256 times too large; one that is divided by 255 comes out as the value itself.
  static constexpr bool kByChannelMax = Mode == BLEND_SUB || Mode == BLEND_REVSUB;
  static constexpr int kScale = kByChannelMax ? 1 : kFullWeight;

  VELMORA_LANES_MEMBER explicit Mix(const Factors& factors)
      : source(spread(factors.source)),
        // The target's channels are weighed while they still lack their low bits.
        dest{spread(factors.dest << (kByteBits - kBlueBits)),
             spread(factors.dest << (kByteBits - kGreenBits)),
             spread(factors.dest << (kByteBits - kBlueBits))},
        colour{spread(factors.colour[0] * factors.source),
               spread(factors.colour[1] * factors.source),
               spread(factors.colour[2] * factors.source)},
        tintMultiplier(spread(factors.tintMultiplier)),
        tintTerm{spread(factors.tintTerm[0]), spread(factors.tintTerm[1]),
                 spread(factors.tintTerm[2])} {}

  VELMORA_LANES static Halves spread(uint32_t value) {
    return Halves{} + static_cast<uint16_t>(value);
  }

  /// The finished pixels for the target pixels `beneath` and, in the modes that read them, the
  /// colour words of their texels: `even` for the even pixels, `odd` for the odd ones.
  VELMORA_LANES_MEMBER Halves operator()(Halves beneath, Words even, Words odd) const {
    Channels<Halves> weighted = colour;
    if constexpr (kReadsColours) {
      // Each word of `even` holds red and green in its low half and blue in its high half; each
      // of `odd` the other way round.
      const auto redGreen = joinedHalves<Halves>(even, odd);
      const auto blue = as<Halves>(even >> 16 | odd << 16);
      weighted = {(redGreen & 0xFF) * source, (redGreen >> 8) * source, blue * source};
    }
    const Channels<Halves> targets{beneath >> kRedShift,
                                   beneath >> kGreenShift & ((1 << kGreenBits) - 1),
                                   beneath & ((1 << kBlueBits) - 1)};
    Channels<Halves> scaled;
    for (int c = 0; c < 3; ++c) scaled[c] = combine(weighted[c], targets[c] * dest[c]);
    if constexpr (!Capped && !Tinted) return pack<kScale>(scaled);

    Channels<Halves> values;
    for (int c = 0; c < 3; ++c) {
      values[c] = scaled[c] / kScale;
      if constexpr (Capped) values[c] -= values[c] / kFullWeight;  // Only 256 itself is too large.
    }
    if constexpr (!Tinted) return pack<1>(values);
    // The tint sees the channels as they are stored.
    for (int c = 0; c < 3; ++c) {
      scaled[c] = saturatedSum((values[c] & kKept[c]) * tintMultiplier, tintTerm[c]);
    }
    return pack<kFullWeight>(scaled);
  }

  /// One channel from its weighted source and weighted target, as `blend::combine` does it, times
  /// `kScale`.
  VELMORA_LANES static Halves combine(Halves source, Halves target) {
    if constexpr (Mode == BLEND_SUB) return byChannelMax(saturatedDifference(target, source));
    if constexpr (Mode == BLEND_REVSUB) return byChannelMax(saturatedDifference(source, target));
    if constexpr (Mode == BLEND_SUBCOLOR) return saturatedDifference(target, source);
    if constexpr (Mode == BLEND_COLORSUB) return saturatedDifference(source, target);
    return saturatedSum(source, target);
  }

  VELMORA_LANES static Halves byChannelMax(Halves difference) { return difference / kChannelMax; }

  static constexpr int kByteBits = 8;

  Halves source;
  Channels<Halves> dest;
  /// The weighted colour of the modes that take one.
  Channels<Halves> colour;
  Halves tintMultiplier;
  Channels<Halves> tintTerm;
};

/// Enough that the colours of a chunk are stored well before they are loaded again.
constexpr int kChunk = 128;

/// Whether a group is all colour 0, which the transparent forms leave as it is.
template <int Bytes>
VELMORA_LANES bool blank(const uint8_t* texels) {
  uint64_t any = 0;
  for (int i = 0; i < Width<Bytes>::kGroup; i += sizeof any) any |= load<uint64_t>(texels + i);
  return any == 0;
}

template <int Bytes, bool Transparent>
VELMORA_LANES void lookUpColours(const Blender::ColourWords& words, const uint8_t* texels,
                                 int count, uint32_t* colours) {
  using W = Width<Bytes>;
  for (int i = 0; i + W::kGroup <= count; i += W::kGroup) {
    if (Transparent && blank<Bytes>(texels + i)) continue;
    for (int j = 0; j < W::kGroup; ++j) colours[i + W::slotOf(j)] = words[texels[i + j]][j % 2];
  }
}

template <int Bytes, bool Transparent, typename Pixels>
VELMORA_LANES void mixGroup(const Pixels& mix, uint16_t* target, const uint8_t* texels,
                            const uint32_t* colours) {
  using W = Width<Bytes>;
  using Words = typename W::Words;
  using Halves = typename W::Halves;
  if (Transparent && blank<Bytes>(texels)) return;
  const auto beneath = load<Halves>(target);
  Words even{};
  Words odd{};
  if constexpr (Pixels::kReadsColours) {
    even = load<Words>(colours);
    odd = load<Words>(colours + W::kWords);
  }
  Halves result = mix(beneath, even, odd);
  if constexpr (Transparent) {
    result = widened<Halves>(load<typename W::Texels>(texels)) == 0 ? beneath : result;
  }
  store(target, result);
}

template <BlendMode Mode, bool Capped, bool Transparent, bool Tinted, int Bytes>
VELMORA_LANES void mixRun(const Tables& tables, uint16_t* target, const uint8_t* texels,
                          int count) {
  using W = Width<Bytes>;
  constexpr bool kReadsColours = readsSourceColours(Mode);
  const Mix<Mode, Capped, Tinted, Bytes> mix(tables.factors);
  alignas(Bytes) uint32_t colours[kChunk];

  for (; count > 0; count -= kChunk, target += kChunk, texels += kChunk) {
    const int size = std::min(count, kChunk);
    const int whole = size - size % W::kGroup;
    if constexpr (kReadsColours)
      lookUpColours<Bytes, Transparent>(tables.colourWords, texels, whole, colours);
    for (int i = 0; i < whole; i += W::kGroup) {
      mixGroup<Bytes, Transparent>(mix, target + i, texels + i, colours + i);
    }
    if (whole == size) continue;

    // The last few pixels go through a group of their own, padded out.
    const int rest = size - whole;
    uint16_t pixels[W::kGroup] = {};
    uint8_t restTexels[W::kGroup] = {};
    uint32_t restColours[W::kGroup] = {};
    std::memcpy(pixels, target + whole, rest * sizeof *pixels);
    std::memcpy(restTexels, texels + whole, rest);
    if constexpr (kReadsColours) {
      for (int j = 0; j < rest; ++j) {
        restColours[W::slotOf(j)] = tables.colourWords[restTexels[j]][j % 2];
      }
    }
    mixGroup<Bytes, Transparent>(mix, pixels, restTexels, restColours);
    std::memcpy(target + whole, pixels, rest * sizeof *pixels);
  }
}
