#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>

#include "converter/image_builder.h"
#include "converter/token_cursor.h"

namespace drunvik {

/// Compiles the expressions of one line into postfix code, by recursive descent. Each function
/// consumes the tokens of its construct and emits its code; after false, neither is of any use.
/// The forms of triggers and parameters are free functions that work on the public members.
class LineCompiler {
 public:
  /// `line` ends with its end token.
  LineCompiler(std::span<const sToken> line, ImageBuilder& image);

  bool compileExpression();
  /// One primary, or an expression in parentheses.
  bool compileParenthesized();
  /// `count` expressions with commas between them.
  bool compileList(int count);
  /// The same in parentheses.
  bool compileArguments(int count);

  /// Whether the line failed for nesting too deeply or for needing too many readings.
  bool isTooComplex() const { return tooComplex_; }

  TokenCursor tokens;
  CodeEmitter& code;
  StringTable& strings;

 private:
  using Level = bool (LineCompiler::*)();

  struct Operator {
    TokenKind token;
    vxOpcode opcode;
  };
  using Operators = std::initializer_list<Operator>;

  bool compileLogicalXor();
  bool compileLogicalAnd();
  bool compileBitOr();
  bool compileBitXor();
  bool compileBitAnd();
  bool compileAssignment();
  bool compileVariableAssignment();
  bool compileEquality();
  bool compileInterval();
  bool compileRelational();
  bool compileAdditive();
  bool compileMultiplicative();
  bool compilePower();
  bool compileUnary();
  bool compileOperand();

  std::optional<vxOpcode> acceptOperator(Operators operators);
  bool compileChain(Level operand, Operators operators);
  bool continueChain(Level operand, Operators operators);
  bool atInterval() const;

  /// Runs `level` one step deeper. Every cycle of the grammar passes through here.
  bool descend(Level level);
  /// Tries `reading`, and takes back its tokens and its code if it does not match.
  bool attempt(Level reading);

  int depth_ = 0;
  /// How many tokens failed attempts may still hand back to be read again.
  ptrdiff_t rereadsLeft_;
  bool tooComplex_ = false;
};

}  // namespace drunvik
