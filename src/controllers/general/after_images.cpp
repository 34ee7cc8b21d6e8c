// The settings of the trail, which the character samples and draws by itself.

#include <algorithm>
#include <array>

#include "chara/chara.h"
#include "controllers/handlers.h"
#include "controllers/trans_blend.h"

namespace {

constexpr int kDefaultTime = 1;
constexpr int kEndlessTime = -1;
constexpr int kMaxLength = 60;

void readChannels(const vxParams& params, Param key, std::array<int, 3>& channels, int max) {
  params.read(key, channels);
  // The clamp also covers channels that the script did not write.
  for (int& channel : channels) channel = std::clamp(channel, 0, max);
}

void readColours(const vxParams& params, gmAfterImageSettings& trail) {
  trail.palColor = std::clamp(params.valueOr(Param::PalColor, trail.palColor), 0, kFullWeight);
  params.read(Param::PalInvertAll, trail.palInvertAll);
  readChannels(params, Param::PalBright, trail.palBright, kChannelMax);
  readChannels(params, Param::PalContrast, trail.palContrast, kFullWeight);
  readChannels(params, Param::PalPostBright, trail.palPostBright, kChannelMax);
  readChannels(params, Param::PalAdd, trail.palAdd, kChannelMax);
  params.read(Param::PalMul, trail.palMul);
}

void readTiming(const vxParams& params, gmAfterImageSettings& trail) {
  // Any negative time becomes -1, the endless one. A zero stays zero, which ctrlAfterImageTime
  // takes to mean that there is no trail.
  trail.time = std::max(params.valueOr(Param::Time, kDefaultTime), kEndlessTime);
  // Both gaps are at least 1, so a written 0 counts as 1.
  trail.timeGap = std::max(params.valueOr(Param::TimeGap, trail.timeGap), 1);
  trail.frameGap = std::max(params.valueOr(Param::FrameGap, trail.frameGap), 1);
}

void readBlend(const vxParams& params, gmAfterImageSettings& trail) {
  params.read(Param::Trans, trail.trans);
  // The lookup uses `trail.trans`, so that must be read first. If it finds no blend, a default
  // TransBlend applies.
  const TransBlend blend = findTransBlend(trail.trans, params).value_or(TransBlend{});
  trail.blendMode = blend.mode;
  trail.alphaSource = blend.source;
  trail.alphaDest = blend.dest;
}

/// The one parameter that is refused, not clamped. False if it is undefined or out of range.
bool readLength(const vxParams& params, gmAfterImageSettings& trail) {
  // Leaving the length out is no error and keeps the default.
  if (!params.has(Param::Length)) return true;
  return params.read(ifDefined(Param::Length), trail.length) && trail.length >= 0 &&
         trail.length <= kMaxLength;
}

}  // namespace

int ctrlAfterImage(vxEnv* env) {
  gmAfterImageSettings trail;
  // Checked before the character is touched, so a refused length leaves a running trail as it was.
  if (!readLength(env->params, trail)) return kStopState;
  readTiming(env->params, trail);
  readColours(env->params, trail);
  readBlend(env->params, trail);

  gmChara& self = *env->getSelf();
  self.resetAfterImage();
  // Stored after the reset, so that the reset cannot disturb the new settings.
  self.afterImage = trail;
  return kContinue;
}

// It can lengthen or end a trail, but not start one.
int ctrlAfterImageTime(vxEnv* env) {
  const vxParams& params = env->params;
  // Time wins over Value, and 1 applies if neither is given.
  const int time = params.valueOr(Param::Time, params.valueOr(Param::Value, kDefaultTime));
  gmAfterImageSettings& trail = env->getSelf()->afterImage;
  // The lower bound is 1, so a written -1 cannot make a trail endless, and an endless one becomes
  // finite here.
  if (trail.time != 0) trail.time = std::max(time, 1);
  return kContinue;
}
