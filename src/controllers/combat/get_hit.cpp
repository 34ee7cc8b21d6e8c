// What a character does with the values of the last hit that it received.

#include "chara/chara.h"
#include "controllers/handlers.h"

namespace {

/// A fall's x velocity counts only above this, which lies just over `kNoFallXVelocity`.
constexpr float kFallXVelocityFloor = -99990;

bool isFallingFromHit(const gmChara& chara) {
  return chara.moveType == MoveType::Hit && chara.hitState.falling != 0;
}

}  // namespace

// The damage is added as the attack gave it, so it is a negative one that hurts.
int ctrlHitFallDamage(vxEnv* env) {
  gmChara& self = *env->getSelf();
  if (isFallingFromHit(self)) self.addLife(self.hitState.fallDamage, self.hitState.fallKill != 0);
  return kContinue;
}

int ctrlHitFallSet(vxEnv* env) {
  gmHitDef& state = env->getSelf()->hitState;
  const auto falls = env->params.findInt(Param::Value);
  if (falls && *falls >= 0) state.falling = *falls != 0 ? 1 : 0;
  env->params.read(Param::XVel, state.fallXVelocity);
  env->params.read(Param::YVel, state.fallYVelocity);
  return kContinue;
}

int ctrlHitFallVel(vxEnv* env) {
  gmChara& self = *env->getSelf();
  if (!isFallingFromHit(self)) return kContinue;
  if (self.hitState.fallXVelocity > kFallXVelocityFloor) self.vel.x = self.hitState.fallXVelocity;
  self.vel.y = self.hitState.fallYVelocity;
  return kContinue;
}

int ctrlHitVelSet(vxEnv* env) {
  gmChara& self = *env->getSelf();
  if (env->params.valueOr(Param::X, false)) self.vel.x = self.hitState.hitVelocity.x;
  if (env->params.valueOr(Param::Y, false)) self.vel.y = self.hitState.hitVelocity.y;
  return kContinue;
}
