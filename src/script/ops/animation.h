/*
 * Answers expressions about a character's animation, mostly by asking its `animPlayer`. The
 * element tests all go through `testElement`, and the ops that need the player return an empty
 * optional when there is none. Whether an action exists is asked of a character instead, which may
 * be another than the subject.
 */
#pragma once

#include <optional>

#include "chara/chara.h"
#include "graphics/air_player.h"
#include "script/ops/result.h"
#include "scriptimage/opcodes.h"

// How far a character's animation has run. Elements are numbered from 1.

inline int opAnim(const gmChara& chara) { return chara.getAnimNo(); }
inline int opAnimTime(const gmChara& chara) { return chara.getAnimTime(); }

inline std::optional<bool> testElement(const gmChara& chara, int element, int time,
                                       gmAirPlayer::ElemTimeOp test) {
  // Scripts count elements from 1 but `testElemTime` from 0, so element 3 goes in as 2; 0 and
  // below would turn negative.
  if (element <= 0 || !chara.animPlayer) return std::nullopt;
  return chara.animPlayer->testElemTime(element - 1, time, test);
}

constexpr gmAirPlayer::ElemTimeOp toElemTimeOp(Comparison comparison) {
  switch (comparison) {
    case Comparison::NotEqual: return gmAirPlayer::kNotEqual;
    case Comparison::GreaterOrEqual: return gmAirPlayer::kGreaterOrEqual;
    case Comparison::Greater: return gmAirPlayer::kGreater;
    case Comparison::LessOrEqual: return gmAirPlayer::kLessOrEqual;
    case Comparison::Less: return gmAirPlayer::kLess;
    // A comparison without a case of its own is tested as equality.
    default: return gmAirPlayer::kEqual;
  }
}

inline std::optional<bool> opAnimElem(const gmChara& chara, int element) {
  return testElement(chara, element, 0, gmAirPlayer::kAtStart);
}
inline constexpr auto opAnimElemNotEq = negated<opAnimElem>;

// The comparison is an operand word, so on the stack the time directly follows the element.
inline std::optional<bool> opAnimElem2Op(const gmChara& chara, int element, Comparison comparison,
                                         int time) {
  return testElement(chara, element, time, toElemTimeOp(comparison));
}

inline std::optional<int> opAnimElemNo(const gmChara& chara, int ticksFromNow) {
  if (!chara.animPlayer) return std::nullopt;
  return chara.animPlayer->getElemNoAt(ticksFromNow);
}

/// A negative element is let through, and gives the time since the action began.
inline std::optional<int> opAnimElemTime(const gmChara& chara, int element) {
  const auto& player = chara.animPlayer;
  // The upper bound is checked here, and the element is passed on in the script's numbering,
  // without the shift that `testElement` makes.
  if (!player || element == 0 || element > player->elementCount()) return std::nullopt;
  return player->getElemTime(element);
}

inline bool opSelfAnimExist(const gmChara& chara, int action) {
  const gmChara* root = chara.getRootChara();
  return root && root->animExists(action);
}

/// Asks whoever owns the states that the subject runs.
inline bool opAnimExist(const gmChara& chara, int action) {
  // In another character's states, the question goes to the root of the state owner, not to the
  // owner itself.
  return chara.isInOwnStates() ? chara.animExists(action)
                               : opSelfAnimExist(*chara.stateOwner.get(), action);
}
