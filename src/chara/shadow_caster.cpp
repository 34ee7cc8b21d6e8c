/*
 * Shadow and reflection share one mirroring matrix, the reflection being the unsquashed case,
 * while the blend is set separately.
 */
#include "chara/shadow_caster.h"

#include "graphics/render_state.h"
#include "platform/numbers.h"

namespace {

sMATRIX mirrorAbout(float groundLine, float yScale, float offset, const sMATRIX& placement) {
  sMATRIX m = matMultiply(matTranslate({0, -groundLine}), placement);
  m = matMultiply(matScale({1, -yScale, 1}), m);
  return matMultiply(matTranslate({0, groundLine + offset}), m);
}

}  // namespace

void ShadowCaster::applyShadowBlend(float groundLine, float y) const {
  const auto [low, high] = fadeRange;
  const auto factor = static_cast<float>(shadowFactor);
  // Equal limits mean no fading, and testing for them avoids a division by zero. Beyond `high` the
  // value grows past `shadowFactor` until the clamp stops it.
  const float kept = low == high ? factor : (groundLine - y - low) * factor / (high - low);
  setBlendMode(BLEND_ADDCOLOR, clampToInt(kept, 0, kFullFactor), shadowColor);
}

sMATRIX ShadowCaster::reflectionMatrix(const sMATRIX& placement, float groundLine) const {
  return mirrorAbout(groundLine, 1, shadowOffset, placement);
}

sMATRIX ShadowCaster::shadowMatrix(const sMATRIX& placement, float groundLine) const {
  return mirrorAbout(groundLine, shadowYScale, shadowOffset, placement);
}
