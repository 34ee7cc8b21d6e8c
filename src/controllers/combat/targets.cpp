#include <algorithm>
#include <vector>

#include "chara/chara.h"
#include "controllers/handlers.h"
#include "fight/fight_task.h"

namespace {

int readHitId(const vxParams& params, Param param) {
  return std::max(params.valueOr(param, kAnyId), kAnyId);
}

/// The live targets that `id` selects, once for each time they were hit. Good until the next call.
const std::vector<gmChara*>& selectTargets(const vxEnv* env) {
  // The list keeps its capacity, so that holding a target frame after frame allocates nothing.
  static std::vector<gmChara*> targets;
  targets.clear();
  getCurrentFight()->collectTargets(*env->getSelf(), targets, readHitId(env->params, Param::Id));
  return targets;
}

/// Calls `apply(target, value)` for the selected targets, unless `param` is absent or undefined.
template <typename Value, typename Apply>
void applyToTargets(const vxEnv* env, Param param, Apply apply) {
  const auto value = env->params.find<Value>(ifDefined(param));
  if (!value) return;
  for (gmChara* target : selectTargets(env)) apply(*target, *value);
}

int afterFallDefence(int amount, const gmChara& target) {
  return clampToInt(static_cast<float>(amount) *
                    target.getConstFloat(ConstantSlot::DataFallDefenceMul));
}

}  // namespace

int ctrlTargetBind(vxEnv* env) {
  const int time = env->params.valueOr(ifDefined(Param::Time), 1);
  const sVECTOR offset = env->params.vectorOr(Param::Pos, {0, 0, 1});
  for (gmChara* target : selectTargets(env)) {
    target->bindTo(env->getSelf(), time, offset, gmChara::kKeepFacing);
  }
  return kContinue;
}

int ctrlTargetDrop(vxEnv* env) {
  getCurrentFight()->dropTargets(*env->getSelf(), readHitId(env->params, Param::ExcludeId),
                                 env->params.valueOr(Param::KeepOne, true));
  return kContinue;
}

// Unlike Turn, this leaves the velocity of the hit as it is.
int ctrlTargetFacing(vxEnv* env) {
  const int facing = env->getSelf()->facing;
  applyToTargets<int>(env, Param::Value, [&](gmChara& target, int way) {
    const bool facesSameWay = target.facing == facing;
    if (way == 0 || facesSameWay == (way > 0)) return;
    target.facing = way > 0 ? facing : wrapNeg(facing);
    target.vel.x = -target.vel.x;
  });
  return kContinue;
}

int ctrlTargetLifeAdd(vxEnv* env) {
  const bool canKill = env->params.valueOr(Param::Kill, true);
  const bool absolute = env->params.valueOr(Param::Absolute, false);
  applyToTargets<int>(env, Param::Value, [&](gmChara& target, int amount) {
    target.addLife(absolute ? amount : afterFallDefence(amount, target), canKill);
  });
  return kContinue;
}

int ctrlTargetPowerAdd(vxEnv* env) {
  applyToTargets<int>(env, Param::Value,
                      [](gmChara& target, int amount) { target.addPower(amount); });
  return kContinue;
}

int ctrlTargetState(vxEnv* env) {
  applyToTargets<int>(env, Param::Value, [&](gmChara& target, int state) {
    target.requestedStateNo = state;
    target.setStateOwner(env->getSelf()->getRootChara());
  });
  return kContinue;
}

int ctrlTargetVelAdd(vxEnv* env) {
  applyToTargets<float>(env, Param::X, [](gmChara& target, float x) { target.vel.x += x; });
  applyToTargets<float>(env, Param::Y, [](gmChara& target, float y) { target.vel.y += y; });
  return kContinue;
}

int ctrlTargetVelSet(vxEnv* env) {
  applyToTargets<float>(env, Param::X, [](gmChara& target, float x) { target.vel.x = x; });
  applyToTargets<float>(env, Param::Y, [](gmChara& target, float y) { target.vel.y = y; });
  return kContinue;
}
