// The character's state, its control flag and its animation.

#include "chara/chara.h"
#include "controllers/handlers.h"
#include "fight/fight_task.h"

namespace {

// Elements are counted from 1.
constexpr int kFirstElement = 1;

struct AnimRequest {
  int action;
  int elem;
};

// Shared by both animation controllers. A script that gives no `value` asks for action 0.
AnimRequest readAnimRequest(const vxParams& params) {
  return {params.valueOr(Param::Value, 0), params.valueOr(Param::Elem, kFirstElement)};
}

}  // namespace

// Without a state to go to, the animation and the control flag have still changed.
int ctrlChangeState(vxEnv* env) {
  gmChara& self = *env->getSelf();
  const vxParams& params = env->params;
  // This animation starts at its first element; `elem` is not consulted here.
  if (const auto action = params.findInt(Param::Anim)) self.changeAnim(*action, kFirstElement);
  params.read(Param::Ctrl, self.ctrl);
  // The handler only records the request: it notes the number here and raises `stateChanged`
  // below, and does not enter the state itself.
  if (!params.read(Param::Value, self.requestedStateNo)) return kStopState;
  env->stateChanged = true;
  return kContinue;
}

int ctrlSelfState(vxEnv* env) {
  // The owner is cleared before anything else, and stays cleared even if ChangeState then finds no
  // `value`.
  env->getSelf()->setStateOwner(nullptr);
  return ctrlChangeState(env);
}

int ctrlCtrlSet(vxEnv* env) {
  return env->params.read(Param::Value, env->getSelf()->ctrl) ? kContinue : kStopState;
}

int ctrlStateTypeSet(vxEnv* env) {
  gmChara& self = *env->getSelf();
  const vxParams& params = env->params;
  // Each of the three kinds is optional, and one that the script leaves out keeps its present
  // setting.
  if (const auto letter = params.find<MoveType>(Param::MoveType)) self.setMoveType(*letter);
  if (const auto letter = params.find<Physics>(Param::Physics)) self.setPhysics(*letter);
  // `value` is another name for `statetype`. It comes second, so it is the last one set if a
  // script gives both.
  for (const Param key : {Param::StateType, Param::Value}) {
    if (const auto letter = params.find<StateType>(key)) self.setStateType(*letter);
  }
  return kContinue;
}

int ctrlChangeAnim(vxEnv* env) {
  const auto [action, elem] = readAnimRequest(env->params);
  env->getSelf()->changeAnim(action, elem);
  return kContinue;
}

int ctrlChangeAnim2(vxEnv* env) {
  gmChara& self = *env->getSelf();
  // For a character in its own states the two controllers do the same; `changeAnim2` serves only
  // one that is in another's states.
  if (self.isInOwnStates()) return ctrlChangeAnim(env);
  const auto [action, elem] = readAnimRequest(env->params);
  self.changeAnim2(action, elem);
  return kContinue;
}

// The helper still runs the rest of this frame's controllers.
int ctrlDestroySelf(vxEnv* env) {
  gmChara& self = *env->getSelf();
  // Only a helper can be destroyed. For others the controller does nothing, and the script goes
  // on.
  if (!self.isHelper()) return kContinue;
  self.finish();
  getCurrentFight()->retireHitDefs(self);
  return kContinue;
}
