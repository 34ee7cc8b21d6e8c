#include <algorithm>

#include "chara/chara.h"
#include "controllers/handlers.h"
#include "stage/camera.h"

namespace {

constexpr int kDefaultTime = 1;
constexpr int kDefaultAmplitude = -4;
constexpr float kDefaultFreq = 60;
constexpr float kQuarterTurn = 90;

/// A fast shake starts on a crest, or its ticks could all fall on the wave's zeros.
float defaultPhase(float freq) { return freq >= kQuarterTurn ? kQuarterTurn : 0; }

}  // namespace

int ctrlEnvShake(vxEnv* env) {
  const vxParams& params = env->params;
  const int time = std::max(params.valueOr(Param::Time, kDefaultTime), 0);
  const int amplitude = params.valueOr(Param::Ampl, kDefaultAmplitude);
  const float freq = params.valueOr(Param::Freq, kDefaultFreq);
  const float phase = params.valueOr(Param::Phase, defaultPhase(freq));
  getCamera().startShake(time, static_cast<float>(amplitude), freq, phase);
  return kContinue;
}

int ctrlFallEnvShake(vxEnv* env) {
  const gmHitDef& hit = env->getSelf()->hitState;
  if (hit.fallEnvShakeTime == 0) return kContinue;
  getCamera().startShake(hit.fallEnvShakeTime, static_cast<float>(hit.fallEnvShakeAmpl),
                         hit.fallEnvShakeFreq, hit.fallEnvShakePhase);
  return kContinue;
}
