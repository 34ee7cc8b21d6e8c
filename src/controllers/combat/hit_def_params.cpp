/*
 * Turns the parameters of a HitDef into a complete HitDefParams, with a default for what the
 * script leaves out. readHitDefParams makes a temporary reader that inherits the fields of the
 * result, fills them group by group and returns a copy of them. The groups share those fields, and
 * later defaults build on earlier ones: hitOnce on the attack bits, the corner pushes on the
 * attacker's state bits and the guard velocity, forceStand on the ground velocity. The attacker
 * supplies the default guard distance, the damage multiplier and the default sparks.
 */
#include "controllers/combat/hit_def_params.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "chara/chara.h"
#include "controllers/shake_defaults.h"

namespace {

constexpr int kLowestPriority = 1;
constexpr int kHighestPriority = 7;
constexpr int kNoState = -1;
constexpr int kNoId = -1;
constexpr int kNoSoundGroup = -1;

/// Many defaults are taken from members that were read earlier, so the order of the lines counts.
class HitDefReader : private HitDefParams {
 public:
  HitDefReader(const vxParams& params, const gmChara& attacker)
      : params_(params), attacker_(attacker) {}

  // The reader is itself the HitDefParams being filled, so returning `*this` copies just that base
  // and leaves the two references behind.
  HitDefParams read() {
    readReach();
    readIdentity();
    readDamage();
    readSparksAndSounds();
    readReaction();
    readTimes();
    readVelocities();
    readCornerPush();
    readBothPlayers();
    readFall();
    readShakes();
    return *this;
  }

 private:
  void readReach() {
    // Has to come first: readIdentity tests `attrAttack` and readCornerPush tests `attrStateBits`.
    params_.read(Param::Attr, attrStateBits, attrAttack);
    hitFlag = definedOr<int>(Param::HitFlag, kHitFlagDefault);
    guardFlag = definedOr(Param::GuardFlag, 0);
    affectTeam = definedOr(Param::AffectTeam, AffectTeam::Enemy);
    // The default really is this width, not the attack distance.
    guardDist = nonNegativeOr(Param::GuardDist, attacker_.getConstInt(ConstantSlot::SizeAirBack));
    // A priority outside 1 to 7 moves to the nearer end, so 9 becomes 7 and 0 becomes 1.
    priority = std::clamp(params_.valueOr(Param::Priority, 4), kLowestPriority, kHighestPriority);
    // The kind is the second component of the same parameter.
    priorityKind = params_.find<PriorityKind>(Param::Priority, 1).value_or(PriorityKind::Hit);
  }

  void readIdentity() {
    id = definedOr(Param::Id, 0);
    chainId = definedOr(Param::ChainId, kNoId);
    noChainId = {kNoId, kNoId};
    params_.read(Param::NoChainId, noChainId);
    // A throw hits once unless the script says otherwise.
    hitOnce = definedOr(Param::HitOnce, (attrAttack & kAttrThrow) != 0);
    numHits = definedOr(Param::NumHits, 1);
  }

  void readDamage() {
    hitDamage = scaledDamage(0);
    guardDamage = scaledDamage(1);
    kill = definedOr(Param::Kill, 1);
    guardKill = definedOr(Param::GuardKill, 1);
  }

  void readSparksAndSounds() {
    using enum ConstantSlot;
    readSpark(Param::SparkNo, DataSparkNo, DataSparkNoRes, sparkNo, sparkCommon);
    readSpark(Param::GuardSparkNo, DataGuardSparkNo, DataGuardSparkNoRes, guardSparkNo,
              guardSparkCommon);
    params_.read(Param::SparkXY, sparkXY);
    readSound(Param::HitSound, hitSound, hitSoundCommon);
    readSound(Param::GuardSound, guardSound, guardSoundCommon);
  }

  void readReaction() {
    using enum AnimTypeCode;
    animType = definedOr(Param::AnimType, Light);
    // Each type falls back on the one before it, so a script that gives just AnimType sets the air
    // reaction too.
    airAnimType = definedOr(Param::AirAnimType, animType);
    // Of the air types, Up alone carries over to the fall. An air type of Light, for example,
    // gives Back.
    fallAnimType = definedOr(Param::FallAnimType, airAnimType == Up ? Up : Back);
    groundType = definedOr(Param::GroundType, HitTypeCode::High);
    airType = definedOr(Param::AirType, groundType);
  }

  void readTimes() {
    pauseTime = pauseTimesOr(Param::PauseTime, {0, 0});
    // The default is the pause already raised to zero: a PauseTime of -3, 8 gives 0, 8 here as
    // well.
    guardPauseTime = pauseTimesOr(Param::GuardPauseTime, pauseTime);
    groundSlideTime = nonNegativeOr(Param::GroundSlideTime, 0);
    // The guard times form a chain. If GroundSlideTime is 12 and the rest are left out,
    // guardSlideTime, guardCtrlTime and airGuardCtrlTime all become 12.
    guardSlideTime = nonNegativeOr(Param::GuardSlideTime, groundSlideTime);
    groundHitTime = nonNegativeOr(Param::GroundHitTime, 0);
    guardHitTime = nonNegativeOr(Param::GuardHitTime, groundHitTime);
    airHitTime = nonNegativeOr(Param::AirHitTime, 20);
    // Unlike the times around it, this one is not raised to zero.
    downHitTime = definedOr(Param::DownHitTime, 10);
    guardCtrlTime = nonNegativeOr(Param::GuardCtrlTime, guardSlideTime);
    airGuardCtrlTime = nonNegativeOr(Param::AirGuardCtrlTime, guardCtrlTime);
  }

  void readVelocities() {
    yAccel = params_.valueOr(Param::YAccel, 0.35f);
    groundVelocity = params_.vectorOr(Param::GroundVelocity, {});
    // A single number, as guarding on the ground pushes along x alone. It must precede
    // readCornerPush, which multiplies it.
    guardVelocity = params_.valueOr(Param::GuardVelocity, groundVelocity.x);
    airVelocity = params_.vectorOr(Param::AirVelocity, {});
    // With an air velocity of (-2, -6) the default is (-3, -3).
    airGuardVelocity =
        params_.vectorOr(Param::AirGuardVelocity, {airVelocity.x * 1.5f, airVelocity.y * 0.5f});
    downVelocity = params_.vectorOr(Param::DownVelocity, airVelocity);
    downBounce = definedOr(Param::DownBounce, 0);
  }

  void readCornerPush() {
    // An attack made from the air pushes nobody back by default. Otherwise a guard velocity of -4
    // gives -5.2, and the four pushes below inherit whatever results here.
    groundCornerPush = params_.valueOr(Param::GroundCornerPushVelOff,
                                       attrStateBits & kAttrAir ? 0.0f : guardVelocity * 1.3f);
    airCornerPush = params_.valueOr(Param::AirCornerPushVelOff, groundCornerPush);
    downCornerPush = params_.valueOr(Param::DownCornerPushVelOff, groundCornerPush);
    guardCornerPush = params_.valueOr(Param::GuardCornerPushVelOff, groundCornerPush);
    airGuardCornerPush = params_.valueOr(Param::AirGuardCornerPushVelOff, groundCornerPush);
  }

  void readBothPlayers() {
    p1SprPriority = definedOr(Param::P1SprPriority, 1);
    p2SprPriority = definedOr(Param::P2SprPriority, 0);
    p1Facing = definedOr(Param::P1Facing, 0);
    p1GetP2Facing = definedOr(Param::P1GetP2Facing, 0);
    p2Facing = definedOr(Param::P2Facing, 0);
    // Only leaving these out means "no state": a written -1 is state 0.
    p1StateNo = nonNegativeOr(Param::P1StateNo, kNoState);
    p2StateNo = nonNegativeOr(Param::P2StateNo, kNoState);
    p2GetP1State = definedOr(Param::P2GetP1State, 1);
    // A ground velocity with any vertical part makes the default 1, so readVelocities must have
    // run.
    forceStand = definedOr(Param::ForceStand, groundVelocity.y != 0 ? 1 : 0);
  }

  void readFall() {
    fall = definedOr(Param::Fall, 0);
    airFall = params_.valueOr(Param::AirFall, fall);
    // This default lies below the floor that ctrlHitFallVel tests, so a fall that carries it
    // leaves the x velocity alone.
    fallXVelocity = params_.valueOr(Param::FallXVelocity, kNoFallXVelocity);
    fallYVelocity = params_.valueOr(Param::FallYVelocity, -4.5f);
    fallRecover = definedOr(Param::FallRecover, 1);
    fallRecoverTime = definedOr(Param::FallRecoverTime, 4);
    fallDamage = params_.findAmount(Param::FallDamage).value_or(0);
    fallKill = definedOr(Param::FallKill, 1);
  }

  void readShakes() {
    envShakeTime = nonNegativeOr(Param::EnvShakeTime, 0);
    envShakeFreq = params_.valueOr(Param::EnvShakeFreq, kDefaultShakeFreq);
    envShakeAmpl = params_.valueOr(Param::EnvShakeAmpl, kDefaultShakeAmpl);
    // The default phase depends on the frequency, which therefore has to be read first. The same
    // holds for the fall's shake below.
    envShakePhase = params_.valueOr(Param::EnvShakePhase, defaultShakePhase(envShakeFreq));

    fallEnvShakeTime = nonNegativeOr(Param::FallEnvShakeTime, 0);
    fallEnvShakeFreq = params_.valueOr(Param::FallEnvShakeFreq, kDefaultShakeFreq);
    fallEnvShakeAmpl = params_.valueOr(Param::FallEnvShakeAmpl, kDefaultShakeAmpl);
    fallEnvShakePhase =
        params_.valueOr(Param::FallEnvShakePhase, defaultShakePhase(fallEnvShakeFreq));
  }

  template <typename T>
  T definedOr(Param key, T fallback) const {
    return params_.valueOr(ifDefined(key), fallback);
  }

  /// The bound does not apply to `fallback`.
  int nonNegativeOr(Param key, int fallback) const {
    const auto value = params_.findInt(key);
    return value ? std::max(*value, 0) : fallback;
  }

  std::array<int, 2> pauseTimesOr(Param key, std::array<int, 2> times) const {
    // `times` arrives holding the defaults, and the bound is applied afterwards, to written and
    // default values alike.
    params_.read(key, times);
    return {std::max(times[0], 0), std::max(times[1], 0)};
  }

  /// Damage that no int can hold must not come out negative, and heal.
  int scaledDamage(size_t component) const {
    // Component 0 is the damage of a hit and component 1 that of a guarded one. A written 50 with
    // an attack multiplier of 1.5 gives 75.
    const float damage =
        params_.findFloat(Param::Damage, component).value_or(0) * attacker_.getAttackMul();
    // NaN is caught before the clamp because it compares false with every bound.
    return std::isnan(damage) ? 0 : clampToInt(damage);
  }

  /// The default is the root's, whose constants a helper shares.
  void readSpark(Param key, ConstantSlot numberSlot, ConstantSlot prefixSlot, int& number,
                 int& common) const {
    // Both defaults are stored before the read, which then replaces them with what the script
    // gives.
    number = attacker_.getConstInt(numberSlot);
    common = attacker_.getConstInt(prefixSlot) != kOwnResourcePrefix;
    params_.read(key, number, common);
  }

  /// A reference is group, source, number. One that is incomplete names no sound.
  void readSound(Param key, std::array<int, 2>& sound, int& common) const {
    // Cleared first, so that a reference of two values leaves the group at -1. `common` is not
    // touched in that case.
    sound = {kNoSoundGroup, 0};
    if (params_.values(key).size() >= 3) params_.read(key, sound[0], common, sound[1]);
  }

  // Held by reference, so the reader must not outlive the call that created it.
  const vxParams& params_;
  const gmChara& attacker_;
};

}  // namespace

HitDefParams readHitDefParams(const vxParams& params, const gmChara& attacker) {
  return HitDefReader(params, attacker).read();
}
