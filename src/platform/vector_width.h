#pragma once

#include <array>

// The widest loops come in a build for each width of vector that the processor family offers: the
// baseline, which every processor of the family runs, and on x86-64 a wide one for processors with
// AVX2. All builds give the same results; the choice only changes how long they take.

enum class VectorWidth { Baseline, Avx2 };

/// The widest build that this processor runs, within the limit in force.
VectorWidth vectorWidth();

/// Holds the choice at or below `widest`, so that tests can run each build. At first there is no
/// limit.
void limitVectorWidth(VectorWidth widest);

#ifdef __x86_64__
/// Marks a function that is built for processors with AVX2. Call it only when `vectorWidth()` is
/// `VectorWidth::Avx2`. Code that it inlines is built for AVX2 too.
#define VELMORA_AVX2 [[gnu::target("avx2")]]

/// The builds that there are for this processor family, narrowest first.
inline constexpr std::array kVectorWidths{VectorWidth::Baseline, VectorWidth::Avx2};
#else
inline constexpr std::array kVectorWidths{VectorWidth::Baseline};
#endif
