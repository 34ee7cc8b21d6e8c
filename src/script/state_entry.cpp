#include "chara/chara.h"
#include "fight/fight_task.h"
#include "script/env.h"
#include "script/script.h"

namespace {

/// A letter that the statedef leaves out is reset, not kept.
void applyLetters(gmChara& chara, const vxParams& params) {
  chara.setStateType(params.find<StateType>(StatedefParam::Type).value_or(StateType::Standing));
  chara.setMoveType(params.find<MoveType>(StatedefParam::MoveType).value_or(MoveType::Idle));
  chara.setPhysics(params.find<Physics>(StatedefParam::Physics).value_or(Physics::None));
}

/// An enemy at the very same x counts as being to the right.
void faceEnemy(gmChara& chara) {
  const gmChara* enemy = chara.getEnemy();
  if (!enemy) return;
  const bool toTheRight = enemy->pos.x >= chara.pos.x;
  if (toTheRight ? chara.facing < 0 : chara.facing > 0) chara.turn();
  chara.facing = toTheRight ? 1 : -1;
}

void forgetLastAttack(gmChara& chara, const vxParams& params) {
  // Exactly 1 persists; any other value does not.
  const auto persists = [&](StatedefParam what) { return params.findInt(what) == 1; };

  gmGameTaskGame* fight = getCurrentFight();
  if (fight && !persists(StatedefParam::HitDefPersist)) fight->retireHitDefs(chara);
  if (!persists(StatedefParam::MoveHitPersist)) chara.hitState.clearContact();
  if (!persists(StatedefParam::HitCountPersist)) chara.hitCount = chara.uniqHitCount = 0;
  if (chara.moveType == MoveType::Idle) chara.hitState.clearTargets();
}

void applyStatedef(gmChara& chara, const vxParams& params) {
  applyLetters(chara, params);
  if (const auto action = params.findInt(StatedefParam::Anim)) chara.changeAnim(*action, 0);
  params.read(StatedefParam::VelSet, chara.vel.x, chara.vel.y);
  params.read(StatedefParam::Ctrl, chara.ctrl);
  if (const auto amount = params.findAmount(StatedefParam::PowerAdd)) chara.addPower(*amount);
  if (params.valueOr(StatedefParam::FaceP2, false)) faceEnemy(chara);
  if (const auto value = params.findInt(StatedefParam::SprPriority)) chara.setSprPriority(*value);
  forgetLastAttack(chara, params);
}

}  // namespace

const vxStateTable& vxScript::selectTables(vxEnv* env, int stateNo) const {
  // The special states, below 0, are always a character's own.
  const bool borrowed = stateNo >= 0 && stateOwner && stateOwner->script;
  const vxScript& script = borrowed ? *stateOwner->script : *this;
  env->strings = &script.strings;
  return script.states;
}

bool vxScript::enterState(vxEnv* env, int stateNo) const {
  const auto* statedef = selectTables(env, stateNo).findStatedef(stateNo);
  if (!statedef) return false;

  env->reset();
  // Every line runs before any is applied, so each reads the character as it came in.
  if (!env->evaluateParams(*statedef) || !env->getSelf()) return false;
  applyStatedef(*env->getSelf(), env->params);
  return true;
}
