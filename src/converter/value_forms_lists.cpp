/*
 * Compiles values made of one or more expressions, some with a prefix letter for the source of a
 * resource. The forms are built from a few helpers for counted lists, optional tails and prefixes,
 * which emit code as they read. They do not look for leftover tokens themselves, because emitLine
 * drops a statedef line that is not used up.
 */
#include <climits>

#include "converter/keywords.h"
#include "converter/value_forms.h"

namespace drunvik::value_form {
namespace {

using enum TokenKind;

constexpr Keyword kBindPoints[] = {{"FOOT", BindPoint::Foot}, {"MID", BindPoint::Mid}};

bool compileUpTo(LineCompiler& line, int most) {
  int count = 0;
  do {
    if (!line.compileExpression()) return false;
  } while (++count < most && line.tokens.accept(Comma));
  return true;
}

// [ "," [ expression ] ]
bool compileOptionalTail(LineCompiler& line) {
  // "5" and "5," leave this with nothing more to push, and "5,6" adds the 6.
  return !line.tokens.accept(Comma) || line.tokens.atEnd() || line.compileExpression();
}

bool compileNumberIn(LineCompiler& line, ResourceSource source) {
  if (!line.compileExpression()) return false;
  // The source is pushed after the number, although its prefix is written before it.
  line.code.emitPushInt(static_cast<int32_t>(source));
  return true;
}

// [ "S" ] expression
bool compileCommonByDefault(LineCompiler& line) {
  const bool own = line.tokens.acceptWord("S");
  // Here S marks the character's own file and no prefix means the common one. In
  // compileOwnByDefault no prefix means own, and F means common.
  return compileNumberIn(line, own ? ResourceSource::Own : ResourceSource::Common);
}

// Some forms take any leading word for a prefix, so their value cannot start with a redirection.
bool atWordOtherThan(const LineCompiler& line, std::string_view prefix) {
  return line.tokens.at(Word) && line.tokens.peek().text != prefix;
}

// [ "F" ] expression
bool compileOwnByDefault(LineCompiler& line) {
  if (atWordOtherThan(line, "F")) return false;
  const bool common = line.tokens.acceptWord("F");
  return compileNumberIn(line, common ? ResourceSource::Common : ResourceSource::Own);
}

}  // namespace

bool one(LineCompiler& line) { return line.compileList(1); }
bool two(LineCompiler& line) { return line.compileList(2); }
bool three(LineCompiler& line) { return line.compileList(3); }
bool four(LineCompiler& line) { return line.compileList(4); }
bool oneOrTwo(LineCompiler& line) { return compileUpTo(line, 2); }
bool oneToFour(LineCompiler& line) { return compileUpTo(line, 4); }
bool oneOrMore(LineCompiler& line) { return compileUpTo(line, INT_MAX); }

// expression [ "," expression "," expression ]
bool oneOrThree(LineCompiler& line) {
  // Exactly two expressions are an error, since a comma calls for two more.
  return one(line) && (!line.tokens.accept(Comma) || two(line));
}

// expression [ "," [ expression ] ]
bool oneOrTwoTrailingComma(LineCompiler& line) { return one(line) && compileOptionalTail(line); }

// expression "," [ expression ]
bool width(LineCompiler& line) {
  if (!one(line) || !line.tokens.accept(Comma)) return false;
  if (!line.tokens.atEnd()) return one(line);
  // An empty second element still pushes 0, so a valid line pushes two numbers: "10," gives 10 and
  // 0. The comma itself is required, so "10" alone fails.
  line.code.emitPushInt(0);
  return true;
}

// expression "," expression [ "," [ word ] ]
bool bindPosition(LineCompiler& line) {
  if (!two(line)) return false;
  if (line.tokens.accept(Comma) && !line.tokens.atEnd()) {
    const auto point = findKeyword(kBindPoints, line.tokens.take().text);
    // An unknown word counts as Head instead of failing the line. Without a word there is no third
    // push at all.
    line.code.emitPushInt16(point.value_or(static_cast<int32_t>(BindPoint::Head)));
  }
  return true;
}

// [ expression ] { "," { "," } expression }
bool statedefVelocity(LineCompiler& line) {
  if (!line.tokens.at(Comma) && !one(line)) return false;
  while (line.tokens.accept(Comma)) {
    // Gaps push nothing: "2,,3" pushes 2 and 3, and ",3" pushes only 3.
    if (!line.tokens.at(Comma) && !one(line)) return false;
  }
  return true;
}

// [ "S" ] expression
bool spark(LineCompiler& line) {
  // The check refuses any other leading word, which pauseAnim would pass on to the expression.
  return !atWordOtherThan(line, "S") && compileCommonByDefault(line);
}

// [ "S" ] expression "," expression
bool hitSound(LineCompiler& line) {
  return compileCommonByDefault(line) && line.tokens.accept(Comma) && one(line);
}

// [ "F" | "S" ] expression "," expression
bool playSound(LineCompiler& line) {
  // S has to be tried first, because compileOwnByDefault refuses every word but F. S and no prefix
  // both give the own source, so "S5,0" and "5,0" push 5, the source and 0.
  const bool group = line.tokens.acceptWord("S") ? compileNumberIn(line, ResourceSource::Own)
                                                 : compileOwnByDefault(line);
  return group && line.tokens.accept(Comma) && one(line);
}

// [ "S" ] expression
bool pauseAnim(LineCompiler& line) { return compileCommonByDefault(line); }

// [ "S" ] expression [ "," [ expression ] ]
bool pauseSound(LineCompiler& line) {
  return compileCommonByDefault(line) && compileOptionalTail(line);
}

// [ "F" ] expression
bool explodAnim(LineCompiler& line) { return compileOwnByDefault(line); }

}  // namespace drunvik::value_form
