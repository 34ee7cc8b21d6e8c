// Acting on the character's targets: those whom its attack has hit, or who have guarded it.

#include <algorithm>
#include <vector>

#include "chara/chara.h"
#include "controllers/handlers.h"
#include "fight/fight_task.h"

namespace {

int readHitId(const vxParams& params, Param key) {
  return std::max(params.valueOr(key, kAnyId), kAnyId);
}

/// The live targets that `id` selects, once for each time they were hit. Good until the next call.
const std::vector<gmChara*>& selectTargets(const vxEnv* env) {
  // The list keeps its capacity, so that holding a target frame after frame allocates nothing.
  static std::vector<gmChara*> targets;
  targets.clear();
  getCurrentFight()->collectTargets(*env->getSelf(), targets, readHitId(env->params, Param::Id));
  return targets;
}

int scaleByFallDefence(int amount, const gmChara& target) {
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
  const int way = env->params.valueOr(Param::Value, 0);
  if (way == 0) return kContinue;
  const int facing = env->getSelf()->facing;
  for (gmChara* target : selectTargets(env)) {
    if ((target->facing == facing) == (way > 0)) continue;
    target->facing = way > 0 ? facing : wrapNeg(facing);
    target->vel.x = -target->vel.x;
  }
  return kContinue;
}

int ctrlTargetLifeAdd(vxEnv* env) {
  const auto amount = env->params.findAmount(ifDefined(Param::Value));
  if (!amount) return kContinue;
  const bool canKill = env->params.valueOr(Param::Kill, true);
  const bool absolute = env->params.valueOr(Param::Absolute, false);
  for (gmChara* target : selectTargets(env)) {
    target->addLife(absolute ? *amount : scaleByFallDefence(*amount, *target), canKill);
  }
  return kContinue;
}

int ctrlTargetPowerAdd(vxEnv* env) {
  const auto amount = env->params.findAmount(ifDefined(Param::Value));
  if (!amount) return kContinue;
  for (gmChara* target : selectTargets(env)) target->addPower(*amount);
  return kContinue;
}

int ctrlTargetState(vxEnv* env) {
  const auto state = env->params.findInt(ifDefined(Param::Value));
  if (!state) return kContinue;
  for (gmChara* target : selectTargets(env)) {
    target->requestedStateNo = *state;
    target->setStateOwner(env->getSelf()->getRootChara());
  }
  return kContinue;
}

int ctrlTargetVelAdd(vxEnv* env) {
  for (gmChara* target : selectTargets(env)) {
    target->vel.x += env->params.valueOr(Param::X, 0.0f);
    target->vel.y += env->params.valueOr(Param::Y, 0.0f);
  }
  return kContinue;
}

int ctrlTargetVelSet(vxEnv* env) {
  for (gmChara* target : selectTargets(env)) {
    env->params.read(ifDefined(Param::X), target->vel.x);
    env->params.read(ifDefined(Param::Y), target->vel.y);
  }
  return kContinue;
}
