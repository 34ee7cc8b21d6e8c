// Velocity and position. The engine applies no physics: a character moves because its script says.

#include <functional>
#include <optional>

#include "chara/chara.h"
#include "controllers/handlers.h"
#include "fight/fight_task.h"
#include "stage/camera.h"

namespace {

/// An axis whose value is undefined is left alone.
std::optional<float> findAxis(const vxParams& params, Param axis) {
  return params.findFloat(ifDefined(axis));
}

template <typename Combine>
int changeVelocity(vxEnv* env, Combine combine) {
  sVECTOR& vel = env->getSelf()->vel;
  if (const auto x = findAxis(env->params, Param::X)) vel.x = combine(vel.x, *x);
  if (const auto y = findAxis(env->params, Param::Y)) vel.y = combine(vel.y, *y);
  return kContinue;
}

/// Each axis is a move of its own, and pushes the other fighter out of the way.
void moveTo(gmChara& chara, float sVECTOR::*axis, float place) {
  chara.pos.*axis = place;
  if (gmGameTaskGame* fight = getCurrentFight()) fight->pushApart(chara);
}

}  // namespace

int ctrlVelSet(vxEnv* env) {
  return changeVelocity(env, [](float /*current*/, float value) { return value; });
}

int ctrlVelAdd(vxEnv* env) { return changeVelocity(env, std::plus()); }

int ctrlVelMul(vxEnv* env) { return changeVelocity(env, std::multiplies()); }

// It deliberately lowers the character too, besides speeding its fall.
int ctrlGravity(vxEnv* env) {
  gmChara& self = *env->getSelf();
  const float acceleration = self.getConstFloat(ConstantSlot::MovementYAccel);
  self.vel.y += acceleration;
  self.pos.y += acceleration;
  return kContinue;
}

int ctrlTurn(vxEnv* env) {
  env->getSelf()->turn();
  return kContinue;
}

int ctrlPosAdd(vxEnv* env) {
  gmChara& self = *env->getSelf();
  if (const auto x = findAxis(env->params, Param::X)) {
    moveTo(self, &sVECTOR::x, self.pos.x + self.forward(*x));
  }
  if (const auto y = findAxis(env->params, Param::Y)) {
    moveTo(self, &sVECTOR::y, self.pos.y + *y);
  }
  return kContinue;
}

int ctrlPosSet(vxEnv* env) {
  gmChara& self = *env->getSelf();
  if (const auto x = findAxis(env->params, Param::X)) moveTo(self, &sVECTOR::x, getCamera().x + *x);
  if (const auto y = findAxis(env->params, Param::Y)) moveTo(self, &sVECTOR::y, *y);
  return kContinue;
}

// Only scripts read the flag; it stops nothing by itself.
int ctrlPosFreeze(vxEnv* env) {
  const bool frozen = env->params.valueOr(ifDefined(Param::Value), true);
  env->getSelf()->sysVar[gmChara::kPosFreezeSysVar] = vxParam(int{frozen});
  return kContinue;
}
