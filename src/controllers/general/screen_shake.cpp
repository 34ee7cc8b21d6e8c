// Shaking the view, by the script's own values or by those of the last hit received.

#include <algorithm>

#include "chara/chara.h"
#include "controllers/handlers.h"
#include "controllers/shake_defaults.h"
#include "stage/camera.h"

namespace {

constexpr int kDefaultTime = 1;

}  // namespace

int ctrlEnvShake(vxEnv* env) {
  const vxParams& params = env->params;
  // A negative time is raised to 0.
  const int time = std::max(params.valueOr(Param::Time, kDefaultTime), 0);
  const int amplitude = params.valueOr(Param::Ampl, kDefaultShakeAmpl);
  const float freq = params.valueOr(Param::Freq, kDefaultShakeFreq);
  // The default phase depends on the frequency, so `freq` has to be read first. The default of 60
  // starts at phase 0, and 90 or more starts at 90.
  const float phase = params.valueOr(Param::Phase, defaultShakePhase(freq));
  getCamera().startShake(time, static_cast<float>(amplitude), freq, phase);
  return kContinue;
}

int ctrlFallEnvShake(vxEnv* env) {
  const gmHitDef& hit = env->getSelf()->hitState;
  // With a time of 0 the camera is not touched at all, whereas EnvShake passes a 0 on to it.
  if (hit.fallEnvShakeTime == 0) return kContinue;
  getCamera().startShake(hit.fallEnvShakeTime, static_cast<float>(hit.fallEnvShakeAmpl),
                         hit.fallEnvShakeFreq, hit.fallEnvShakePhase);
  return kContinue;
}
