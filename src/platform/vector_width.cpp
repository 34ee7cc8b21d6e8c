/*
 * Takes the narrower of what the processor supports, probed once on the first call, and a limit
 * that may change between calls.
 */
#include "platform/vector_width.h"

#include <algorithm>

namespace {

VectorWidth detected() {
#ifdef VELMORA_AVX2
  if (__builtin_cpu_supports("avx2")) return VectorWidth::Avx2;
#endif
  return VectorWidth::Baseline;
}

VectorWidth limit = VectorWidth::Avx2;

}  // namespace

VectorWidth vectorWidth() {
  static const VectorWidth processorWidth = detected();
  return std::min(processorWidth, limit);
}

void limitVectorWidth(VectorWidth widest) { limit = widest; }
