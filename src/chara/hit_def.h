#pragma once

#include <array>
#include <vector>

#include "core/micro_task.h"
#include "core/vector.h"
#include "scriptimage/value_codes.h"

class gmChara;

/// The `attackDist` of a character that has none: no distance is ever within it.
constexpr float NO_ATTACK_DIST = -999.0f;

/// One hit or guard that a character's attack landed.
struct TargetMark {
  /// The id of the hit definition that landed.
  int id = 0;
  TaskHandle<gmChara> target;
};

/// One immunity, as NotHitBy gives it.
struct NotHitBySlot {
  /// `AttrStateBits`.
  int stateBits = 0;
  /// `AttrAttackBits` words, up to the first 0.
  std::array<int, 32> attrs{};
};

/// What HitOverride stores. Hits do not consult it.
struct HitOverride {
  static constexpr int kEndMark = -1;

  /// `AttrStateBits`, then `AttrAttackBits` words, then `kEndMark`.
  std::array<int, 33> attrWords{};
  int stateNo = 0;
  int time = 0;
  /// The `forceair` option.
  bool flag = false;
};

/// Everything a HitDef controller says about an attack, frozen at the moment it runs. The members
/// are named after its parameters.
struct HitDefParams {
  /// The `fallXVelocity` of an attack that gives none.
  static constexpr float kNoFallXVelocity = -99999.0f;

  /// `AttrStateBits`.
  int attrStateBits = 0;
  /// One `AttrAttackBits` word, or 0.
  int attrAttack = 0;
  /// `HitFlagBits`: the state types that the attack reaches, and those that may guard it.
  int hitFlag = 0;
  int guardFlag = 0;
  AffectTeam affectTeam{};
  int priority = 0;
  PriorityKind priorityKind{};
  int id = 0;
  int chainId = 0;
  std::array<int, 2> noChainId{};
  bool hitOnce = false;
  int numHits = 0;
  /// The guard-distance test reads `attackDist`, not this.
  int guardDist = 0;

  int hitDamage = 0;
  int guardDamage = 0;
  int kill = 0;
  int guardKill = 0;

  /// The attacker's hit pause, then the defender's shake.
  std::array<int, 2> pauseTime{};
  std::array<int, 2> guardPauseTime{};

  // A negative spark number means no spark. A `Common` member that is not 0 takes the spark or
  // sound from the fight's files in place of the attacker's.
  int sparkNo = 0;
  int sparkCommon = 0;
  int guardSparkNo = 0;
  int guardSparkCommon = 0;
  std::array<int, 2> sparkXY{};
  /// Group, then number.
  std::array<int, 2> hitSound{};
  int hitSoundCommon = 0;
  std::array<int, 2> guardSound{};
  int guardSoundCommon = 0;

  AnimTypeCode animType{};
  AnimTypeCode airAnimType{};
  AnimTypeCode fallAnimType{};
  HitTypeCode groundType{};
  HitTypeCode airType{};

  int groundSlideTime = 0;
  int groundHitTime = 0;
  int guardSlideTime = 0;
  int guardHitTime = 0;
  int airHitTime = 0;
  int downHitTime = 0;
  int guardCtrlTime = 0;
  int airGuardCtrlTime = 0;

  float yAccel = 0;
  sVECTOR groundVelocity;
  float guardVelocity = 0;
  sVECTOR airVelocity;
  sVECTOR airGuardVelocity;
  sVECTOR downVelocity;
  int downBounce = 0;

  float groundCornerPush = 0;
  float airCornerPush = 0;
  float downCornerPush = 0;
  float guardCornerPush = 0;
  float airGuardCornerPush = 0;

  // P1 is the attacker and P2 the defender. A negative state number means none.
  int p1SprPriority = 0;
  int p2SprPriority = 0;
  int p1Facing = 0;
  int p1GetP2Facing = 0;
  int p2Facing = 0;
  int p1StateNo = 0;
  int p2StateNo = 0;
  int p2GetP1State = 0;
  int forceStand = 0;

  int fall = 0;
  int airFall = 0;
  float fallXVelocity = 0;
  float fallYVelocity = 0;
  int fallRecover = 0;
  int fallRecoverTime = 0;
  int fallDamage = 0;
  int fallKill = 0;

  int envShakeTime = 0;
  float envShakeFreq = 0;
  int envShakeAmpl = 0;
  float envShakePhase = 0;
  int fallEnvShakeTime = 0;
  float fallEnvShakeFreq = 0;
  int fallEnvShakeAmpl = 0;
  float fallEnvShakePhase = 0;
};

/// The last hit or guard that a character received: what GetHitVar reads. The attack's `fall...`
/// and `...EnvShake...` parameters are copied into the hit state under their own names.
struct ReceivedHit {
  HitTypeCode gotType{};
  AnimTypeCode gotAnimType{};
  HitTypeCode gotAirType{};
  HitTypeCode gotGroundType{};
  /// Before the defence multiplier.
  int gotDamage = 0;
  int gotFall = 0;
  float gotYAccel = 0;
  /// Its x is turned by the attacker's facing.
  sVECTOR gotVelocity;
  /// What HitVel reads: `gotVelocity`, with its x turned by the character's own facing too.
  sVECTOR hitVelocity;
  /// While it is not 0, the character goes on guarding without control.
  int guarded = 0;
  /// What HitFall reads: `gotFall` after a hit and 0 after a guard, until a script changes it.
  int falling = 0;

  int hitShakeTime = 0;
  /// Counts down to -1 once the shake is over.
  int hitTime = 0;
  int recoverTime = 0;
  int slideTime = 0;
  int ctrlTime = 0;
};

/// Who made an attack in the fight's list, and whether the attack is done with.
struct AttackClaim {
  /// The character that ran the controller.
  TaskHandle<gmChara> owner;
  /// Set once the attack has landed or been replaced. The hit pass deletes it.
  bool retired = false;
};

/// An attack in the fight's list, which uses the parameters, `owner` and `retired`; or a
/// character's hit state, which keeps what the character must remember about hits between frames.
///
/// The claim comes first, so that it shares a line with the parameters that the hit pass reads of
/// every attack in every frame.
struct gmHitDef : AttackClaim, HitDefParams, ReceivedHit {
  /// Forgets the targets, the attack distance and that the last attack was guarded.
  void clearTargets();
  /// Forgets that the character's own attack made contact.
  void clearContact() { moveContact = moveGuarded = moveHit = 0; }

  /// One frame outside hit pause passes for the contact counters and the get-hit times.
  void countFrame();

  /// Whether the immunities that are in force refuse `attack`.
  bool isImmuneTo(const HitDefParams& attack) const;

  // Every frame counts these, as it counts the get-hit times at the end of `ReceivedHit`, so they
  // lie together with those.

  /// Frames since the character's own attack made contact, counted from 1; 0 without contact.
  int moveContact = 0;
  int moveGuarded = 0;
  int moveHit = 0;
  /// Both slots of `notHitBy` are in force while this is not 0.
  int notHitByTime = 0;

  /// An enemy this near may start to guard.
  float attackDist = NO_ATTACK_DIST;
  /// One for every hit or guard landed, oldest first.
  std::vector<TargetMark> targets;

  std::array<NotHitBySlot, 2> notHitBy;
  std::array<HitOverride, 8> overrides;
};
