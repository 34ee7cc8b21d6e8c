/*
 * Compiles parameter values that are single words. Most of the forms pair a keyword table with a
 * push helper: the helper takes one token, looks it up and pushes its number, or fails the line
 * without a push if the word is not in the table. The letter forms also log what they push. The
 * numbers in the tables and the width of each push end up in the image, so changing either changes
 * the stored format.
 */
#include "converter/keywords.h"
#include "converter/value_forms.h"
#include "platform/console.h"

namespace drunvik::value_form {
namespace {

constexpr Keyword kTransCodes[] = {
    {"DEFAULT", TransCode::Default},   {"NONE", TransCode::None}, {"ADD", TransCode::Add},
    {"ADDALPHA", TransCode::AddAlpha}, {"ADD1", TransCode::Add1}, {"SUB", TransCode::Sub}};
// Drops the first entry, so DEFAULT must stay at the head of the table above.
constexpr Keywords kTransCodesWithoutDefault = Keywords(kTransCodes).subspan(1);

constexpr Keyword kPosTypes[] = {{"P1", PosType::P1},       {"P2", PosType::P2},
                                 {"FRONT", PosType::Front}, {"BACK", PosType::Back},
                                 {"LEFT", PosType::Left},   {"RIGHT", PosType::Right}};

// Several words may share a code: MED and MIDDLE both mean Medium, and HEAVY means the same as
// HARD.
constexpr Keyword kAnimTypes[] = {{"LIGHT", AnimTypeCode::Light},  {"MEDIUM", AnimTypeCode::Medium},
                                  {"MED", AnimTypeCode::Medium},   {"MIDDLE", AnimTypeCode::Medium},
                                  {"HARD", AnimTypeCode::Hard},    {"HEAVY", AnimTypeCode::Hard},
                                  {"BACK", AnimTypeCode::Back},    {"UP", AnimTypeCode::Up},
                                  {"DIAGUP", AnimTypeCode::DiagUp}};

constexpr Keyword kHitTypes[] = {{"NONE", HitTypeCode::None},
                                 {"HIGH", HitTypeCode::High},
                                 {"LOW", HitTypeCode::Low},
                                 {"TRIP", HitTypeCode::Trip}};

// Projectiles number these words in their own way, and stored images depend on it.
constexpr Keyword kProjectileHitTypes[] = {{"HIGH", 0}, {"LOW", 1}, {"TRIP", 2}, {"NONE", 3}};
// Kept apart from the table above, where HEAVY would give the code of HARD.
constexpr Keyword kProjectileHeavy[] = {{"HEAVY", 6}};

constexpr Keyword kPriorityKinds[] = {
    {"DODGE", PriorityKind::Dodge}, {"HIT", PriorityKind::Hit}, {"MISS", PriorityKind::Miss}};

constexpr Keyword kWaveforms[] = {{"SINE", Waveform::Sine},
                                  {"SQUARE", Waveform::Square},
                                  {"SINESQUARE", Waveform::SineSquare},
                                  {"OFF", Waveform::Off}};

constexpr Keyword kHelperTypes[] = {{"NORMAL", HelperType::Normal}, {"PLAYER", HelperType::Player}};

constexpr Keyword kTeams[] = {
    {"B", AffectTeam::Both}, {"E", AffectTeam::Enemy}, {"F", AffectTeam::Friend}};

// Both widths push the same number; which one a form uses shows only in the image's bytes.
bool pushShort(LineCompiler& line, Keywords keywords) {
  // The token is used up even if the lookup fails, so a caller that wants to try another table has
  // to peek first.
  const auto value = findKeyword(keywords, line.tokens.take().text);
  if (value) line.code.emitPushInt(*value);
  return value.has_value();
}

bool push16(LineCompiler& line, Keywords keywords) {
  const auto value = findKeyword(keywords, line.tokens.take().text);
  if (value) line.code.emitPushInt16(*value);
  return value.has_value();
}

bool pushLetter(LineCompiler& line, Keywords letters) {
  // Only peeks, because pushShort takes the token. The message is logged just for letters that
  // will really be pushed.
  const std::string_view letter = line.tokens.peek().text;
  if (findKeyword(letters, letter)) console::print("vxFUNC_PUSH_STATE(%s)\n", letter);
  return pushShort(line, letters);
}

}  // namespace

bool trans(LineCompiler& line) { return pushShort(line, kTransCodes); }
bool explodTrans(LineCompiler& line) { return push16(line, kTransCodes); }
// DEFAULT is no valid word for afterimages and projectiles, so it fails the line in these two
// forms but passes in trans and explodTrans.
bool afterImageTrans(LineCompiler& line) { return push16(line, kTransCodesWithoutDefault); }
bool projectileTrans(LineCompiler& line) { return pushShort(line, kTransCodesWithoutDefault); }
bool posType(LineCompiler& line) { return pushShort(line, kPosTypes); }
bool explodPosType(LineCompiler& line) { return push16(line, kPosTypes); }
bool animType(LineCompiler& line) { return pushShort(line, kAnimTypes); }
bool hitType(LineCompiler& line) { return pushShort(line, kHitTypes); }
// Must not share a table with hitType, since NONE is 3 here and the order of the words differs.
bool projectileHitType(LineCompiler& line) { return pushShort(line, kProjectileHitTypes); }
bool waveform(LineCompiler& line) { return push16(line, kWaveforms); }
bool helperType(LineCompiler& line) { return pushShort(line, kHelperTypes); }
bool team(LineCompiler& line) { return pushShort(line, kTeams); }
bool stateLetter(LineCompiler& line) { return pushLetter(line, kStateLetters); }
bool moveLetter(LineCompiler& line) { return pushLetter(line, kMoveLetters); }
bool physicsLetter(LineCompiler& line) { return pushLetter(line, kPhysicsLetters); }

bool projectileAnimType(LineCompiler& line) {
  // The special table has to come first, because animType knows HEAVY too. HEAVY pushes 6 here,
  // while HARD and the other words fall through to the common codes.
  if (findKeyword(kProjectileHeavy, line.tokens.peek().text)) {
    return pushShort(line, kProjectileHeavy);
  }
  return animType(line);
}

// expression [ "," keyword ]
bool hitPriority(LineCompiler& line) {
  // A priority without a comma pushes one number, and one with a known word pushes two: "4, HIT"
  // pushes 4 and then the code for HIT. After a comma the word is required, and an unknown one
  // fails the line.
  return one(line) && (!line.tokens.accept(TokenKind::Comma) || pushShort(line, kPriorityKinds));
}

// An unknown flag is no error: it asserts nothing.
bool specialFlag(LineCompiler& line) {
  // One number is pushed in either case, so the handler finds the same count of values for known
  // and unknown flags.
  line.code.emitPushInt(findKeyword(kSpecialFlags, line.tokens.take().text).value_or(0));
  return true;
}

bool text(LineCompiler& line) {
  // Quoted and bare words both pass, but a number fails. The index is pushed as a value here,
  // while the trigger form stringComparison stores it as an operand word.
  if (!line.tokens.at(TokenKind::Word)) return false;
  line.code.emitPushInt(line.strings.internString(line.tokens.take().text));
  return true;
}

}  // namespace drunvik::value_form
