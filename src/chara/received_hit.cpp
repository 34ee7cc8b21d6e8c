#include "chara/received_hit.h"

#include "chara/chara.h"

namespace {

/// What every hit and every guard passes on.
void copyAftermath(gmHitDef& state, const HitDefParams& attack) {
  state.gotYAccel = attack.yAccel;
  state.fallKill = attack.fallKill;
  state.fallDamage = attack.fallDamage;
  state.envShakeTime = attack.envShakeTime;
  state.envShakeFreq = attack.envShakeFreq;
  state.envShakeAmpl = attack.envShakeAmpl;
  state.envShakePhase = attack.envShakePhase;
  state.fallEnvShakeTime = attack.fallEnvShakeTime;
  state.fallEnvShakeFreq = attack.fallEnvShakeFreq;
  state.fallEnvShakeAmpl = attack.fallEnvShakeAmpl;
  state.fallEnvShakePhase = attack.fallEnvShakePhase;
}

/// What is the same for a hit and a guard, and depends only on whether the defender is in the air.
void copyReaction(gmHitDef& state, const HitDefParams& attack, bool inAir) {
  state.gotType = inAir ? attack.airType : attack.groundType;
  state.ctrlTime = inAir ? attack.airGuardCtrlTime : attack.guardCtrlTime;
  state.gotAirType = attack.airType;
  state.gotGroundType = attack.groundType;
  state.fallXVelocity = attack.fallXVelocity;
  state.fallYVelocity = attack.fallYVelocity;
  state.fallRecover = attack.fallRecover;
  state.fallRecoverTime = attack.fallRecoverTime;
}

/// An attack's velocity is negative for "away from the attacker".
void turnVelocity(gmChara& defender, int attackerFacing) {
  sVECTOR& velocity = defender.hitState.gotVelocity;
  velocity.x *= -static_cast<float>(attackerFacing);
  defender.hitState.hitVelocity = {defender.forward(velocity.x), velocity.y};
}

int recoverTimeOf(const gmChara& defender) {
  return defender.getConstInt(ConstantSlot::DataKOEcho);
}

}  // namespace

void recordHit(gmChara& defender, const HitDefParams& attack, int attackerFacing) {
  gmHitDef& state = defender.hitState;
  const bool inAir = defender.stateType == StateType::Air;
  copyAftermath(state, attack);
  copyReaction(state, attack, inAir);
  state.guarded = 0;
  state.gotDamage = attack.hitDamage;
  state.hitShakeTime = attack.pauseTime[1];
  state.falling = state.gotFall = inAir ? attack.airFall : attack.fall;
  state.slideTime = inAir ? attack.guardSlideTime : attack.groundSlideTime;
  if (!inAir) state.recoverTime = recoverTimeOf(defender);

  if (inAir) {
    state.gotVelocity = attack.airVelocity;
    state.gotAnimType = attack.airAnimType;
    state.hitTime = attack.airHitTime;
  } else if (defender.stateType == StateType::Lying) {
    state.gotVelocity = attack.downVelocity;
    state.gotAnimType = attack.fallAnimType;
    state.hitTime = attack.downHitTime;
  } else {
    state.gotVelocity = attack.groundVelocity;
    state.gotAnimType = attack.animType;
    state.hitTime = attack.groundHitTime;
  }
  turnVelocity(defender, attackerFacing);
}

void recordGuard(gmChara& defender, const HitDefParams& attack, int attackerFacing) {
  gmHitDef& state = defender.hitState;
  copyAftermath(state, attack);
  state.guarded = 1;
  state.gotDamage = attack.guardDamage;
  state.falling = 0;

  // A character that guards lying down keeps the reaction to the attack before.
  if (defender.stateType != StateType::Lying) {
    const bool inAir = defender.stateType == StateType::Air;
    copyReaction(state, attack, inAir);
    // On the ground a guard pushes as far as a hit: `guardVelocity` has no say.
    state.gotVelocity = inAir ? attack.airGuardVelocity : attack.groundVelocity;
    state.gotAnimType = attack.animType;
    state.gotFall = attack.fall;
    state.hitShakeTime = attack.guardPauseTime[1];
    state.hitTime = inAir ? attack.airHitTime : attack.guardHitTime;
    if (!inAir) state.slideTime = attack.guardSlideTime;
    state.recoverTime = recoverTimeOf(defender);
  }
  turnVelocity(defender, attackerFacing);
}
