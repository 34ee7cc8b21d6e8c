#pragma once

#include <cstdint>

// The numbers that stand for a script's letters and keywords. The compiler pushes them and the
// engine stores them unchanged, so a variable of these types may hold any 32-bit value.

enum class StateType : int32_t {
  Standing = 'S',
  Crouching = 'C',
  Air = 'A',
  Lying = 'L',
  Unchanged = 'U',
};

enum class MoveType : int32_t { Idle = 'I', Attack = 'A', Hit = 'H', Unchanged = 'U' };

enum class Physics : int32_t {
  Standing = 'S',
  Crouching = 'C',
  Air = 'A',
  None = 'N',
  Unchanged = 'U',
};

/// The state letters that open an attribute, as in `attr = SC, NA`.
enum AttrStateBits : int32_t {
  kAttrStanding = 0x1,
  kAttrCrouching = 0x2,
  kAttrAir = 0x4,
};

/// One two-letter item of an attribute: its strength (N, S, H, A), then its kind (A, T, P).
enum AttrAttackBits : int32_t {
  kAttrNormal = 0x01,
  kAttrSpecial = 0x02,
  kAttrHyper = 0x04,
  kAttrAnyStrength = 0x08,
  kAttrAttack = 0x10,
  kAttrThrow = 0x20,
  kAttrProjectile = 0x40,
};

/// The letters of `hitflag` and `guardflag`: L, H, M, A, F, D, P and the marks - and +.
enum HitFlagBits : int32_t {
  kHitFlagLow = 0x01,
  kHitFlagHigh = 0x02,
  kHitFlagMid = kHitFlagLow | kHitFlagHigh,
  kHitFlagAir = 0x04,
  kHitFlagFalling = 0x08,
  kHitFlagDown = 0x10,
  kHitFlagProjectile = 0x20,
  kHitFlagMinus = 0x40,
  kHitFlagPlus = 0x80,
  kHitFlagDefault = kHitFlagMid | kHitFlagAir | kHitFlagFalling,
};

enum class HitTypeCode : int32_t { None, High, Low, Trip };

enum class AnimTypeCode : int32_t { Light, Medium, Hard, Back, Up, DiagUp };

/// The second value of a hit's `priority`.
enum class PriorityKind : int32_t { Dodge, Hit, Miss };

enum class AffectTeam : int32_t { Both = 'B', Enemy = 'E', Friend = 'F' };

enum class PosType : int32_t { P1, P2, Front, Back, Left, Right };

enum class TransCode : int32_t { Default, None, Add, AddAlpha, Add1, Sub };

enum class HelperType : int32_t { Normal, Player };

/// The third value of BindToTarget's `pos`.
enum class BindPoint : int32_t { Foot, Mid, Head };

enum class TeamMode : int32_t { Single, Simul, Turns };

enum class Waveform : int32_t { Sine, Square, SineSquare, Off };

/// The value pushed after a spark, sound or animation number: whose file the number refers to.
enum class ResourceSource : int32_t { Own, Common };

/// What follows a number written with a prefix in the constants file, as in `sparkno = S10`.
constexpr int32_t kOwnResourcePrefix = 'S';
constexpr int32_t kCommonResourcePrefix = 'F';

/// What AssertSpecial can assert.
enum AssertSpecialFlags : int32_t {
  kAssertIntro = 0x2,
  kAssertInvisible = 0x4,
  kAssertRoundNotOver = 0x8,
  kAssertNoBarDisplay = 0x10,
  kAssertNoBG = 0x20,
  kAssertNoFG = 0x40,
  kAssertNoStandGuard = 0x80,
  kAssertNoCrouchGuard = 0x100,
  kAssertNoAirGuard = 0x200,
  kAssertNoAutoTurn = 0x400,
  kAssertNoJuggleCheck = 0x800,
  kAssertNoKOSnd = 0x1000,
  kAssertNoKOSlow = 0x2000,
  kAssertNoShadow = 0x4000,
  kAssertGlobalNoShadow = 0x8000,
  kAssertNoMusic = 0x10000,
  kAssertNoWalk = 0x20000,
  kAssertTimerFreeze = 0x40000,
  kAssertUnguardable = 0x80000,
};
