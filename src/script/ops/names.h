/*
 * Compares a character's names and commands with a string from the script. The P2 form goes
 * through ofEnemy and is undefined without an enemy; the `!=` forms wrap the others with negated,
 * which keeps undefined as it is.
 */
#pragma once

#include <string_view>

#include "chara/chara.h"
#include "script/ops/enemy.h"
#include "script/ops/result.h"

// Names are compared byte for byte, so case matters.

inline bool opName(const gmChara& chara, std::string_view name) { return chara.name == name; }
inline constexpr auto opP1Name = opName;
inline constexpr auto opP2Name = ofEnemy<opName>;
inline bool opP3Name(const gmChara& chara, std::string_view name) {
  return opName(*chara.getPartner(), name);
}
inline bool opP4Name(const gmChara& chara, std::string_view name) {
  return opName(*chara.getEnemyPartner(), name);
}
inline bool opAuthorName(const gmChara& chara, std::string_view name) {
  return chara.author == name;
}

/// Only fighters match commands, so a helper sees those of its root.
inline bool opCommand(const gmChara& chara, std::string_view command) {
  const gmChara* root = chara.getRootChara();
  // Without a root the answer is false, not undefined, so opCommandNotEq is then true.
  return root && root->isCommandActive(command);
}

inline constexpr auto opNameNotEq = negated<opName>;
inline constexpr auto opP1NameNotEq = negated<opP1Name>;
// Undefined without an enemy, so a missing enemy does not count as having a different name.
inline constexpr auto opP2NameNotEq = negated<opP2Name>;
inline constexpr auto opP3NameNotEq = negated<opP3Name>;
inline constexpr auto opP4NameNotEq = negated<opP4Name>;
inline constexpr auto opAuthorNameNotEq = negated<opAuthorName>;
inline constexpr auto opCommandNotEq = negated<opCommand>;
