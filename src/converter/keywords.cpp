/*
 * Turns the words of the source files into the numbers of the image. The long keyword lists are
 * searched through hash maps, in which a word's place in its list decides its id, so reordering a
 * list changes the ids that are emitted. The short tables carry their values with them and are
 * searched from the front.
 */
#include "converter/keywords.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "platform/numbers.h"

namespace drunvik {
namespace {

/// The id of `word`, where the words of `List` are numbered from `Base`.
template <typename Id, const auto& List, int Base = 0>
std::optional<Id> findId(std::string_view word) {
  // Built on the first call for each list and kept from then on. With a Base of 100, the third
  // word gets 102. A word that is listed twice keeps its first id, though the second entry still
  // uses up a number.
  static const auto ids = [] {
    std::unordered_map<std::string_view, Id> map;
    int id = Base;
    for (const std::string_view keyword : List) map.emplace(keyword, static_cast<Id>(id++));
    return map;
  }();
  const auto found = ids.find(word);
  if (found == ids.end()) return std::nullopt;
  return found->second;
}

constexpr Keyword kAttrStates[] = {{"S", kAttrStanding}, {"C", kAttrCrouching}, {"A", kAttrAir}};
// The letter A is in all three tables and stands for something else in each, so a letter's
// position in the word has to decide which table is asked.
constexpr Keyword kAttrStrengths[] = {
    {"N", kAttrNormal}, {"S", kAttrSpecial}, {"H", kAttrHyper}, {"A", kAttrAnyStrength}};
constexpr Keyword kAttrKinds[] = {{"A", kAttrAttack}, {"T", kAttrThrow}, {"P", kAttrProjectile}};

}  // namespace

std::optional<Trigger> findTrigger(std::string_view word) {
  return findId<Trigger, kTriggerKeywords, vxID_TRIGGER>(word);
}

std::optional<Controller> findController(std::string_view word) {
  return findId<Controller, kControllerKeywords, vxID_CONTROLLER>(word);
}

std::optional<Param> findParam(std::string_view word) {
  return findId<Param, kParamKeywords, vxID_CONTROLLER_PARAM>(word);
}

std::optional<StatedefParam> findStatedefParam(std::string_view word) {
  return findId<StatedefParam, kStatedefParamKeywords, vxID_STATEDEF_PARAM>(word);
}

std::optional<ConstantSlot> findConstantSlot(std::string_view word) {
  // Without a Base the ids count from 0, here and for the hit variables.
  return findId<ConstantSlot, kConstantSlotKeywords>(word);
}

std::optional<HitVar> findHitVar(std::string_view word) {
  return findId<HitVar, kHitVarKeywords>(word);
}

std::optional<int> findConstantKey(std::string_view word) {
  const auto found = std::ranges::find(kConstantKeys, word, &ConstantKey::keyword);
  if (found == kConstantKeys.end()) return std::nullopt;
  return static_cast<int>(found - kConstantKeys.begin());
}

std::optional<size_t> findNumbered(std::string_view stem, size_t last, std::string_view word) {
  if (!word.starts_with(stem)) return std::nullopt;
  word.remove_prefix(stem.size());
  const auto number = static_cast<size_t>(parseInt(word));
  // The number is written back and compared with the text, so only the plain decimal spelling
  // passes: 07 differs from "7", and "3X" from "3". A negative number becomes a huge one in the
  // cast and exceeds `last`.
  if (number < 1 || number > last || word != std::to_string(number)) return std::nullopt;
  return number;
}

std::optional<int32_t> findKeyword(Keywords keywords, std::string_view word) {
  const auto found = std::ranges::find(keywords, word, &Keyword::text);
  if (found == keywords.end()) return std::nullopt;
  return found->value;
}

std::optional<int32_t> readLetterSet(Keywords letters, std::string_view word) {
  // An empty word gives 0, not a failure, and a repeated letter changes nothing.
  int32_t bits = 0;
  for (const char& letter : word) {
    const auto bit = findKeyword(letters, {&letter, 1});
    if (!bit) return std::nullopt;
    bits |= *bit;
  }
  return bits;
}

std::optional<int32_t> readAttrStates(std::string_view word) {
  return readLetterSet(kAttrStates, word);
}

std::optional<int32_t> readAttrAttack(std::string_view word) {
  if (word.size() < 2) return std::nullopt;
  const auto strength = findKeyword(kAttrStrengths, word.substr(0, 1));
  const auto kind = findKeyword(kAttrKinds, word.substr(1, 1));
  if (!strength || !kind) return std::nullopt;
  // NA combines kAttrNormal with kAttrAttack, while AA combines kAttrAnyStrength with kAttrAttack.
  return *strength | *kind;
}

}  // namespace drunvik
