/*
 * Maps a `trans` code to a blend mode and its two factors. Most cases are constants, and
 * `weightedAdd` works out the one that depends on the script. An empty result lets the caller
 * leave the blending alone.
 */
#include "controllers/trans_blend.h"

#include <algorithm>

namespace {

TransBlend weightedAdd(const vxParams& params) {
  const auto alpha = params.values(Param::Alpha);
  // A single `alpha` value is ignored, and both factors are half.
  if (alpha.size() < 2) return {BLEND_ADD, kHalfFactor, kHalfFactor};
  return {BLEND_ADD, std::clamp(alpha[0].toInt(), 0, kFullFactor),
          std::clamp(alpha[1].toInt(), 0, kFullFactor)};
}

}  // namespace

std::optional<TransBlend> findTransBlend(TransCode code, const vxParams& params) {
  switch (code) {
    case TransCode::None: return TransBlend{BLEND_COPY, 0, 0};
    case TransCode::Add: return TransBlend{BLEND_ADD, kFullFactor, kFullFactor};
    case TransCode::AddAlpha: return weightedAdd(params);
    case TransCode::Add1: return TransBlend{BLEND_ADD, kFullFactor, kHalfFactor};
    case TransCode::Sub: return TransBlend{BLEND_SUB, kFullFactor, kFullFactor};
    default: return std::nullopt;
  }
}
