#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "scriptimage/constants.h"
#include "scriptimage/controller_params.h"
#include "scriptimage/controllers.h"
#include "scriptimage/hit_vars.h"
#include "scriptimage/statedef_params.h"
#include "scriptimage/trigger_words.h"
#include "scriptimage/value_codes.h"

// From words to numbers. Every lookup matches the whole word, case included.

namespace drunvik {

std::optional<Trigger> findTrigger(std::string_view word);
std::optional<Controller> findController(std::string_view word);
std::optional<Param> findParam(std::string_view word);
std::optional<StatedefParam> findStatedefParam(std::string_view word);
std::optional<ConstantSlot> findConstantSlot(std::string_view word);
std::optional<HitVar> findHitVar(std::string_view word);
/// The position in `kConstantKeys`.
std::optional<int> findConstantKey(std::string_view word);

/// The n of a word such as TRIGGER3: `stem` and a number from 1 to `last`, without leading zeros.
std::optional<size_t> findNumbered(std::string_view stem, size_t last, std::string_view word);

/// A word, or a letter of a set, that stands for a number.
struct Keyword {
  constexpr Keyword(std::string_view word, auto code)
      : text(word), value(static_cast<int32_t>(code)) {}

  std::string_view text;
  int32_t value;
};

using Keywords = std::span<const Keyword>;

std::optional<int32_t> findKeyword(Keywords keywords, std::string_view word);

/// The bits of all the letters in `word`; nothing if one of them is not in `letters`.
std::optional<int32_t> readLetterSet(Keywords letters, std::string_view word);

/// The `AttrStateBits` of a word such as SCA.
std::optional<int32_t> readAttrStates(std::string_view word);

/// The `AttrAttackBits` of a word such as NA. Only its first two letters count.
std::optional<int32_t> readAttrAttack(std::string_view word);

// The keywords that both a trigger and a controller take.

inline constexpr Keyword kStateLetters[] = {{"S", StateType::Standing},
                                            {"C", StateType::Crouching},
                                            {"A", StateType::Air},
                                            {"L", StateType::Lying}};

inline constexpr Keyword kMoveLetters[] = {
    {"A", MoveType::Attack}, {"I", MoveType::Idle}, {"H", MoveType::Hit}};

inline constexpr Keyword kPhysicsLetters[] = {
    {"S", Physics::Standing}, {"C", Physics::Crouching}, {"A", Physics::Air}, {"N", Physics::None}};

inline constexpr Keyword kSpecialFlags[] = {
    {"INTRO", kAssertIntro},
    {"INVISIBLE", kAssertInvisible},
    {"ROUNDNOTOVER", kAssertRoundNotOver},
    {"NOBARDISPLAY", kAssertNoBarDisplay},
    {"NOBG", kAssertNoBG},
    {"NOFG", kAssertNoFG},
    {"NOSTANDGUARD", kAssertNoStandGuard},
    {"NOCROUCHGUARD", kAssertNoCrouchGuard},
    {"NOAIRGUARD", kAssertNoAirGuard},
    {"NOAUTOTURN", kAssertNoAutoTurn},
    {"NOJUGGLECHECK", kAssertNoJuggleCheck},
    {"NOKOSND", kAssertNoKOSnd},
    {"NOKOSLOW", kAssertNoKOSlow},
    {"NOSHADOW", kAssertNoShadow},
    {"GLOBALNOSHADOW", kAssertGlobalNoShadow},
    {"NOMUSIC", kAssertNoMusic},
    {"NOWALK", kAssertNoWalk},
    {"TIMERFREEZE", kAssertTimerFreeze},
    {"UNGUARDABLE", kAssertUnguardable},
};

}  // namespace drunvik
