/*
 * Compiles what stands after a trigger's keyword. A form reads its grammar from the line's token
 * cursor and emits in a usual order: the code of its operands, the opcode from its rule, then any
 * operand words of that opcode. Most of the forms are thin wrappers that pass a count, a keyword
 * table or a lookup function to a shared helper. A form that returns false may already have
 * emitted part of its code, so the caller must drop the line then.
 */
#include "converter/trigger_forms.h"

#include <numbers>
#include <optional>

#include "converter/keywords.h"
#include "platform/console.h"

namespace drunvik::trigger_form {
namespace {

using enum TokenKind;

// Pushed as the projectile id when the trigger names none.
constexpr int kAnyProjectile = -1;

constexpr Keyword kTeamModes[] = {
    {"SINGLE", TeamMode::Single}, {"SIMUL", TeamMode::Simul}, {"TURNS", TeamMode::Turns}};

// A comparison's code in the image is the kind of its token.
std::optional<Comparison> acceptComparison(TokenCursor& tokens) {
  // The token kinds are part of the image format, so reordering TokenKind changes what gets
  // stored. Counting on from Comma at 36 gives Greater 50, Equal 53 and LessOrEqual 61.
  for (const TokenKind kind : {Equal, NotEqual, Greater, Less, GreaterOrEqual, LessOrEqual}) {
    if (tokens.accept(kind)) return static_cast<Comparison>(kind);
  }
  return std::nullopt;
}

std::optional<Comparison> acceptEquality(TokenCursor& tokens) {
  // Any other comparison stays under the cursor and gives no value, which the forms treat as an
  // error.
  return tokens.at(Equal) || tokens.at(NotEqual) ? acceptComparison(tokens) : std::nullopt;
}

// Where = and != have separate opcodes, the comparison is settled here and needs no operand word
// in the image.
vxOpcode opcodeFor(Comparison equality, const TriggerRule& rule) {
  return equality == Comparison::Equal ? rule.opcode : rule.variant;
}

bool compileCall(LineCompiler& line, int argumentCount, vxOpcode opcode) {
  if (!line.compileArguments(argumentCount)) return false;
  line.code.emitOpcode(opcode);
  return true;
}

// ( "=" | "!=" ) keyword
bool compileKeywordComparison(LineCompiler& line, const TriggerRule& rule, Keywords keywords) {
  const auto equality = acceptEquality(line.tokens);
  if (!equality) return false;
  const auto value = findKeyword(keywords, line.tokens.take().text);
  if (!value) return false;
  line.code.emitPushInt16(*value);
  // The second argument names the opcode for the trace, so = and != show up there under the same
  // name, as in numHelper.
  line.code.emitOpcode(opcodeFor(*equality, rule), rule.opcode);
  return true;
}

// "(" name ")"
bool compileNameLookup(LineCompiler& line, const TriggerRule& rule, auto find) {
  if (!line.tokens.accept(OpenParen)) return false;
  const auto number = find(line.tokens.take().text);
  if (!number) return false;
  // The number goes out before the closing parenthesis is checked, so a missing one leaves a push
  // behind in a line that fails.
  line.code.emitPushInt(static_cast<int32_t>(*number));
  if (!line.tokens.accept(CloseParen)) return false;
  line.code.emitOpcode(rule.opcode);
  return true;
}

// The last operand of a trigger that carries its own comparison.
bool compileCompared(LineCompiler& line, vxOpcode opcode, Comparison comparison) {
  if (!line.compileParenthesized()) return false;
  line.code.emitOpcode(opcode);
  // The comparison follows its opcode as an operand word instead of being pushed. For >= that word
  // is 60.
  line.code.emitWord(comparison);
  return true;
}

}  // namespace

bool plain(LineCompiler& line, const TriggerRule& rule) {
  line.code.emitOpcode(rule.opcode);
  return true;
}

bool stateTime(LineCompiler& line, const TriggerRule& rule) {
  console::print("vxFUNC_STATETIME -> ");
  return plain(line, rule);
}

bool eulersNumber(LineCompiler& line, const TriggerRule& /*rule*/) {
  console::print("vxFUNC_E : ");
  // The constant is pushed directly, so this trigger has no opcode of its own in the image and its
  // rule goes unused. The same holds for pi.
  line.code.emitPushFloat(std::numbers::e_v<float>);
  return true;
}

bool pi(LineCompiler& line, const TriggerRule& /*rule*/) {
  console::print("vxFUNC_PI\n");
  line.code.emitPushFloat(std::numbers::pi_v<float>);
  return true;
}

// "(" expression ")"
bool oneArgument(LineCompiler& line, const TriggerRule& rule) {
  return compileCall(line, 1, rule.opcode);
}

// "(" expression "," expression ")"
bool twoArguments(LineCompiler& line, const TriggerRule& rule) {
  return compileCall(line, 2, rule.opcode);
}

// "(" expression "," expression "," expression ")"
bool threeArguments(LineCompiler& line, const TriggerRule& rule) {
  return compileCall(line, 3, rule.opcode);
}

// [ "(" expression ")" ]
bool optionalArgument(LineCompiler& line, const TriggerRule& rule) {
  // The parenthesis alone decides. It is only looked at here, because compileArguments has to read
  // it itself.
  return line.tokens.at(OpenParen) ? compileCall(line, 1, rule.variant) : plain(line, rule);
}

// The same, but with one name in the trace for both spellings.
bool numHelper(LineCompiler& line, const TriggerRule& rule) {
  if (!line.tokens.at(OpenParen)) return plain(line, rule);
  if (!line.compileArguments(1)) return false;
  line.code.emitOpcode(rule.variant, rule.opcode);
  return true;
}

// "X" | "Y"
bool component(LineCompiler& line, const TriggerRule& rule) {
  const std::string_view axis = line.tokens.take().text;
  // The match is exact, so a lower-case x or y fails the line.
  if (axis != "X" && axis != "Y") return false;
  line.code.emitOpcode(axis == "X" ? rule.opcode : rule.variant);
  return true;
}

// ( "=" | "!=" ) string
bool stringComparison(LineCompiler& line, const TriggerRule& rule) {
  const auto equality = acceptEquality(line.tokens);
  // The kind is checked before the token is taken, so a number or the end token never gets into
  // the string table.
  if (!equality || !line.tokens.at(Word)) return false;
  line.code.emitOpcode(opcodeFor(*equality, rule));
  // The index is an operand word behind the opcode, not a push, so the two emits must stay in this
  // order.
  line.code.emitWord(line.strings.internString(line.tokens.take().text));
  return true;
}

bool moveLetter(LineCompiler& line, const TriggerRule& rule) {
  return compileKeywordComparison(line, rule, kMoveLetters);
}

bool stateLetter(LineCompiler& line, const TriggerRule& rule) {
  return compileKeywordComparison(line, rule, kStateLetters);
}

bool physicsLetter(LineCompiler& line, const TriggerRule& rule) {
  return compileKeywordComparison(line, rule, kPhysicsLetters);
}

bool teamMode(LineCompiler& line, const TriggerRule& rule) {
  return compileKeywordComparison(line, rule, kTeamModes);
}

bool constantName(LineCompiler& line, const TriggerRule& rule) {
  return compileNameLookup(line, rule, findConstantSlot);
}

bool hitVarName(LineCompiler& line, const TriggerRule& rule) {
  return compileNameLookup(line, rule, findHitVar);
}

bool specialFlagName(LineCompiler& line, const TriggerRule& rule) {
  // An unknown name fails the line here, whereas the value form specialFlag turns it into 0.
  return compileNameLookup(line, rule,
                           [](std::string_view name) { return findKeyword(kSpecialFlags, name); });
}

// ( "=" | "!=" ) operand [ "," [ comparison ] operand ]
bool animElem(LineCompiler& line, const TriggerRule& rule) {
  const auto equality = acceptEquality(line.tokens);
  if (!equality || !line.compileParenthesized()) return false;
  if (!line.tokens.accept(Comma)) {
    line.code.emitOpcode(opcodeFor(*equality, rule));
    return true;
  }
  // Without a comparison the second operand is tested for equality, so "= 3, 2" stores the same
  // code as "= 3, = 2".
  const Comparison comparison = acceptComparison(line.tokens).value_or(Comparison::Equal);
  if (!compileCompared(line, vxFUNC_ANIMELEM_2OP, comparison)) return false;
  // The opcode with two operands has no variant for !=, so its result is negated instead. "!= 3,
  // >= 2" gives the code for 3 and 2, the opcode with word 60, then the negation.
  if (equality == Comparison::NotEqual) line.code.emitOpcode(vxFUNC_LNOT);
  return true;
}

// ( "=" | "!=" ) [ states ] "," attack { "," attack }
bool hitDefAttr(LineCompiler& line, const TriggerRule& rule) {
  const auto equality = acceptEquality(line.tokens);
  if (!equality) return false;
  // Left-out states count as 0, which is a value like any other. The test below fails only for
  // states that could not be read, not for 0.
  const auto states = line.tokens.at(Comma) ? 0 : readAttrStates(line.tokens.take().text);
  if (!states || !line.tokens.at(Comma)) return false;
  line.code.emitPushInt16(*states);

  int count = 0;
  for (; line.tokens.accept(Comma); ++count) {
    const auto attack = readAttrAttack(line.tokens.take().text);
    if (!attack) return false;
    line.code.emitPushInt16(*attack);
  }
  line.code.emitOpcode(rule.opcode);
  line.code.emitWord(*equality);
  // The number of attacks varies, so the count is stored with the opcode. "= states, attack,
  // attack" pushes three numbers and ends with the words 53 and 2. The comma test above makes the
  // count at least 1.
  line.code.emitWord(count);
  return true;
}

// [ integer ] "=" operand [ "," comparison operand ]
bool projectileEvent(LineCompiler& line, const TriggerRule& rule) {
  // An id is optional, so "= 1" pushes -1 and then 1, while "5 = 1" pushes 5 and then 1.
  const int id = line.tokens.at(Integer) ? line.tokens.take().intValue() : kAnyProjectile;
  if (!line.tokens.accept(Equal)) return false;
  line.code.emitPushInt(id);
  if (!line.compileParenthesized()) return false;
  if (!line.tokens.accept(Comma)) return plain(line, rule);
  // Unlike in animElem, the comparison after the comma is required. "5 = 1, < 10" pushes 5, 1 and
  // 10, then emits the variant with word 51.
  const auto comparison = acceptComparison(line.tokens);
  return comparison && compileCompared(line, rule.variant, *comparison);
}

// comparison operand "," operand
bool timeMod(LineCompiler& line, const TriggerRule& rule) {
  // The comparison is written first but stored last, so it is kept until both operands are
  // compiled. "= 10, 3" pushes 10 and 3, then emits the opcode with word 53.
  const auto comparison = acceptComparison(line.tokens);
  return comparison && line.compileParenthesized() && line.tokens.accept(Comma) &&
         compileCompared(line, rule.opcode, *comparison);
}

}  // namespace drunvik::trigger_form
