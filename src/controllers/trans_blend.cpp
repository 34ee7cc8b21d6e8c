#include "controllers/trans_blend.h"

#include <algorithm>

namespace {

constexpr int kFull = 255;
constexpr int kHalf = 128;

TransBlend weightedAdd(const vxParams& params) {
  const auto alpha = params.values(Param::Alpha);
  if (alpha.size() < 2) return {BLEND_ADD, kHalf, kHalf};
  return {BLEND_ADD, std::clamp(alpha[0].toInt(), 0, kFull),
          std::clamp(alpha[1].toInt(), 0, kFull)};
}

}  // namespace

std::optional<TransBlend> findTransBlend(TransCode code, const vxParams& params) {
  switch (code) {
    case TransCode::None: return TransBlend{BLEND_COPY, 0, 0};
    case TransCode::Add: return TransBlend{BLEND_ADD, kFull, kFull};
    case TransCode::AddAlpha: return weightedAdd(params);
    case TransCode::Add1: return TransBlend{BLEND_ADD, kFull, kHalf};
    case TransCode::Sub: return TransBlend{BLEND_SUB, kFull, kFull};
    default: return std::nullopt;
  }
}
