/*
 * Compiles values written as sets of letters, such as hit attributes and guard flags. The take
 * functions read one token into a bit set or give nothing if it is invalid, and push emits the set
 * or fails the line. The attribute forms combine these by reading the states first and then one
 * attack per comma.
 */
#include "converter/keywords.h"
#include "converter/value_forms.h"

namespace drunvik::value_form {
namespace {

using enum TokenKind;

constexpr Keyword kHitFlagLetters[] = {
    {"P", kHitFlagProjectile}, {"L", kHitFlagLow},     {"H", kHitFlagHigh}, {"M", kHitFlagMid},
    {"A", kHitFlagAir},        {"F", kHitFlagFalling}, {"D", kHitFlagDown}};
// Guard flags have no P, so that entry must stay first in the table above.
constexpr Keywords kGuardFlagLetters = Keywords(kHitFlagLetters).subspan(1);

std::optional<int32_t> takeStates(TokenCursor& tokens) {
  return tokens.atEnd() ? std::nullopt : readAttrStates(tokens.take().text);
}

// A hit has one definite strength; only a set of hits to look out for can name any.
std::optional<int32_t> takeHitAttack(TokenCursor& tokens) {
  const auto attack = readAttrAttack(tokens.take().text);
  return attack && (*attack & kAttrAnyStrength) ? std::nullopt : attack;
}

std::optional<int32_t> takeAnyAttack(TokenCursor& tokens) {
  return readAttrAttack(tokens.take().text);
}

bool push(LineCompiler& line, std::optional<int32_t> bits) {
  if (bits) line.code.emitPushInt(*bits);
  return bits.has_value();
}

// { "," attack }
bool pushAttacks(LineCompiler& line, auto takeAttack) {
  // Each attack is a push of its own, so states with two attacks push three numbers. A comma
  // without a valid attack fails the line.
  while (line.tokens.accept(Comma)) {
    if (!push(line, takeAttack(line.tokens))) return false;
  }
  return true;
}

}  // namespace

// states { "," attack }
bool hitAttr(LineCompiler& line) {
  return push(line, takeStates(line.tokens)) && pushAttacks(line, takeHitAttack);
}

// states { "," attack }
bool attrSet(LineCompiler& line) {
  return push(line, takeStates(line.tokens)) && pushAttacks(line, takeAnyAttack);
}

// [ states ] { "," attack }
bool attrSetOptionalStates(LineCompiler& line) {
  // A leading comma means that the states are left out: ", attack" pushes 0 and then the attack.
  // An empty value goes to attrSet, which refuses it.
  if (!line.tokens.at(Comma)) return attrSet(line);
  return push(line, 0) && pushAttacks(line, takeAnyAttack);
}

// states "," attack { "," attack }, which is checked but pushes nothing.
bool reversalAttr(LineCompiler& line) {
  // At least one attack is required here, while hitAttr also accepts states alone.
  if (!takeStates(line.tokens) || !line.tokens.at(Comma)) return false;
  while (line.tokens.accept(Comma)) {
    if (!takeHitAttack(line.tokens)) return false;
  }
  return true;
}

// [ letters [ "+" | "-" ] ]
bool hitFlags(LineCompiler& line) {
  if (line.tokens.atEnd()) return push(line, kHitFlagDefault);
  const auto letters = readLetterSet(kHitFlagLetters, line.tokens.take().text);
  if (!letters) return false;
  // The sign is a token of its own and adds one more bit, so "MA+" pushes a single number for M, A
  // and plus. Only one sign is accepted.
  if (line.tokens.accept(Plus)) return push(line, *letters | kHitFlagPlus);
  if (line.tokens.accept(Minus)) return push(line, *letters | kHitFlagMinus);
  return push(line, letters);
}

// [ letters ]
bool guardFlags(LineCompiler& line) {
  return push(line, readLetterSet(kGuardFlagLetters, line.tokens.take().text));
}

// The same, but without letters it pushes nothing rather than 0.
bool projectileGuardFlags(LineCompiler& line) { return line.tokens.atEnd() || guardFlags(line); }

}  // namespace drunvik::value_form
