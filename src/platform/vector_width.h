#pragma once

// The widest loops come in two builds of one source: the baseline, which every x86-64 processor
// runs, and a wide one for processors with AVX2. Both give the same results; the choice only
// changes how long they take.

enum class VectorWidth { Baseline, Avx2 };

/// The widest build that this processor runs, within the limit in force.
VectorWidth vectorWidth();

/// Holds the choice at or below `widest`, so that tests can run each build. At first there is no
/// limit.
void limitVectorWidth(VectorWidth widest);

/// Marks a function that is built for processors with AVX2. Call it only when `vectorWidth()` is
/// `VectorWidth::Avx2`. Code that it inlines is built for AVX2 too.
#define VELMORA_AVX2 [[gnu::target("avx2")]]
