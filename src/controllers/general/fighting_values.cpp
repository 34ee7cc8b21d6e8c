// Life, power, the two multipliers and the distance at which the enemy guards.

#include <cmath>
#include <cstdint>

#include "chara/chara.h"
#include "controllers/handlers.h"

namespace {

/// A hit's damage is divided by the multiplier, but this amount is deliberately multiplied by it.
int scaleByDefence(int amount, float defenceMul) {
  // Computed in double, since a float cannot hold every int above 16777216. An amount of -100
  // under a multiplier of 1.5 becomes -150.
  const double scaled = double{defenceMul} * amount;
  // A NaN product has no integer value, so the amount is then used unscaled. An infinite
  // multiplier with an amount of 0 also ends here and gives 0.
  return std::isnan(scaled) ? amount : clampToInt(scaled);
}

}  // namespace

int ctrlLifeAdd(vxEnv* env) {
  gmChara& self = *env->getSelf();
  const vxParams& params = env->params;
  const auto amount = params.findAmount(Param::Value);
  if (!amount) return kStopState;
  const bool absolute = params.valueOr(Param::Absolute, false);
  const bool canKill = params.valueOr(Param::Kill, true);
  // `absolute` bypasses the multiplier.
  self.addLife(absolute ? *amount : scaleByDefence(*amount, self.getDefenceMul()), canKill);
  return kContinue;
}

int ctrlLifeSet(vxEnv* env) {
  gmChara& self = *env->getSelf();
  // An undefined `value` counts as a missing one here and sets nothing.
  const auto life = env->params.findAmount(ifDefined(Param::Value));
  if (!life) return kStopState;
  // Setting is done as a change, so that it goes through `addLife` too: from 300 to 1000 is +700.
  // The subtraction is made in 64 bits because the difference of two ints may not fit in one. The
  // defence multiplier plays no part.
  self.addLife(int64_t{*life} - self.life, /*canKill=*/true);
  return kContinue;
}

int ctrlPowerAdd(vxEnv* env) {
  const auto amount = env->params.findAmount(Param::Value);
  if (!amount) return kStopState;
  env->getSelf()->addPower(*amount);
  return kContinue;
}

int ctrlPowerSet(vxEnv* env) {
  gmChara& self = *env->getSelf();
  const auto power = env->params.findAmount(Param::Value);
  if (!power) return kStopState;
  // As in `ctrlLifeSet`, the target becomes a 64-bit difference and goes through `addPower`.
  self.addPower(int64_t{*power} - self.power);
  return kContinue;
}

int ctrlAttackMulSet(vxEnv* env) {
  env->params.read(Param::Value, env->getSelf()->attackMul);
  return kContinue;
}

int ctrlDefenceMulSet(vxEnv* env) {
  env->params.read(Param::Value, env->getSelf()->defenceMul);
  return kContinue;
}

int ctrlAttackDist(vxEnv* env) {
  const auto distance = env->params.findInt(Param::Value);
  if (distance) env->getSelf()->hitState.attackDist = static_cast<float>(*distance);
  return kContinue;
}
