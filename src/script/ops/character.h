/*
 * Answers what a script asks about one character's identity, life and state, reading the character
 * without changing it. The ops return plain ints, bools or optionals. The `!=` and P2 forms are
 * not written out: negated and ofEnemy wrap the same functions at compile time, so a change to a
 * base op reaches its derived forms too.
 */
#pragma once

#include <optional>

#include "chara/chara.h"
#include "script/ops/comparison.h"
#include "script/ops/enemy.h"
#include "script/ops/result.h"

// Who a character is and what state it is in.

inline int opId(const gmChara& chara) { return chara.id; }
inline int opPalNo(const gmChara& chara) { return chara.paletteNo; }
inline int opTeamSide(const gmChara& chara) { return chara.teamSide; }
inline bool opIsHelper(const gmChara& chara) { return chara.isHelper(); }
inline bool opIsHelper1Op(const gmChara& chara, int id) {
  return chara.isHelper() && chara.id == id;
}
inline vxParam opConst(const gmChara& chara, ConstantSlot slot) {
  return chara.getConstValue(slot);
}

// A life of exactly 0 counts as dead.
inline bool opAlive(const gmChara& chara) { return chara.life > 0; }
inline int opLife(const gmChara& chara) { return chara.life; }
inline int opLifeMax(const gmChara& chara) { return chara.lifeMax; }
inline int opPower(const gmChara& chara) { return chara.power; }
inline int opPowerMax(const gmChara& chara) { return chara.powerMax; }
inline bool opCtrl(const gmChara& chara) { return chara.ctrl; }
inline bool opCanRecover(const gmChara& chara) { return chara.canRecover(); }
/// Gives the asserted bit itself, not 1.
inline int opAssertSpecial(const gmChara& chara, int bits) {
  return chara.assertSpecialFlags & bits;
}

inline int opStateNo(const gmChara& chara) { return chara.stateNo; }
inline int opPrevStateNo(const gmChara& chara) { return chara.prevStateNo; }
inline int opTime(const gmChara& chara) { return chara.stateTime; }
inline std::optional<bool> opTimeMod(const gmChara& chara, Comparison comparison, int divisor,
                                     int value) {
  // A divisor of 0 or less makes the answer undefined, and the return here keeps the `%` below
  // from dividing by zero.
  if (divisor < 1) return std::nullopt;
  // With a stateTime of 17 and a divisor of 5, the remainder 2 is compared with value, so `= 2`
  // holds and `> 2` does not.
  return compare(chara.stateTime % divisor, comparison, value);
}

inline bool opStateType(const gmChara& chara, StateType type) { return chara.stateType == type; }
inline bool opMoveType(const gmChara& chara, MoveType type) { return chara.moveType == type; }
inline bool opPhysics(const gmChara& chara, Physics physics) { return chara.physics == physics; }
inline bool opTeamMode(const gmChara& chara, TeamMode mode) { return chara.getTeamMode() == mode; }
inline constexpr auto opStateTypeNotEq = negated<opStateType>;
inline constexpr auto opMoveTypeNotEq = negated<opMoveType>;
inline constexpr auto opPhysicsNotEq = negated<opPhysics>;
inline constexpr auto opTeamModeNotEq = negated<opTeamMode>;

inline constexpr auto opP2Life = ofEnemy<opLife>;
inline constexpr auto opP2StateNo = ofEnemy<opStateNo>;
inline constexpr auto opP2StateType = ofEnemy<opStateType>;
inline constexpr auto opP2MoveType = ofEnemy<opMoveType>;
// The negation goes around the P2 form, not inside it. Without an enemy the inner answer is
// undefined, and so is this one, instead of true.
inline constexpr auto opP2StateTypeNotEq = negated<opP2StateType>;
inline constexpr auto opP2MoveTypeNotEq = negated<opP2MoveType>;
