/*
 * Each grammar level calls the next tighter one for its operands and emits its opcode behind them,
 * so 1 + 2 * 3 becomes 1, 2, 3, MUL, ADD. compileExpression is the loosest level and
 * compileOperand the tightest, from which parentheses lead back to the top. Where the next tokens
 * cannot tell two constructs apart, attempt() tries one and rolls back if it fails. Limits on
 * depth and on repeated reading set tooComplex_, which is never cleared, so the rest of the line
 * then fails quickly.
 */
#include "converter/line_compiler.h"

#include "converter/primary.h"
#include "platform/console.h"
#include "scriptimage/trigger_words.h"

namespace drunvik {
namespace {

using enum TokenKind;

// Counts the calls of descend() that are open at once. Each pair of parentheses, each unary
// operator and each attempt adds a level, so this bounds the call stack.
constexpr int kMaxDepth = 512;

// What stands inside Var(...) or behind "= (" is read twice: first as an assignment or an interval,
// then plainly. So the work doubles with each level of these two. The allowance per line is good
// for thirteen levels, and that per token for four levels throughout a line of any length.
constexpr ptrdiff_t kRereadsPerLine = 1 << 16;
constexpr ptrdiff_t kRereadsPerToken = 16;

// By the operator, then by whether the lower and the upper end are closed.
constexpr vxOpcode kIntervalOpcodes[2][2][2] = {
    {{vxFUNC_EQ_OO, vxFUNC_EQ_OC}, {vxFUNC_EQ_CO, vxFUNC_EQ_CC}},
    {{vxFUNC_NOTEQ_OO, vxFUNC_NOTEQ_OC}, {vxFUNC_NOTEQ_CO, vxFUNC_NOTEQ_CC}},
};

}  // namespace

// A line of 10 tokens, its end token included, may reread 65,536 + 160 = 65,696 tokens.
LineCompiler::LineCompiler(std::span<const sToken> line, ImageBuilder& image)
    : tokens(line),
      code(image.code),
      strings(image.strings),
      rereadsLeft_(kRereadsPerLine + kRereadsPerToken * std::ssize(line)) {}

// list = expression { "," expression }
bool LineCompiler::compileList(int count) {
  for (int index = 0; index < count; ++index) {
    if (index > 0 && !tokens.accept(Comma)) return false;
    if (!compileExpression()) return false;
  }
  return true;
}

// arguments = "(" list ")"
bool LineCompiler::compileArguments(int count) {
  return tokens.accept(OpenParen) && compileList(count) && tokens.accept(CloseParen);
}

// expression = logical-xor { "||" logical-xor }
bool LineCompiler::compileExpression() {
  // The right operand is emitted in full with no jump around it, and the same holds for && and ^^.
  return compileChain(&LineCompiler::compileLogicalXor, {{BarBar, vxFUNC_LOR}});
}

// logical-xor = logical-and { "^^" logical-and }
bool LineCompiler::compileLogicalXor() {
  return compileChain(&LineCompiler::compileLogicalAnd, {{CaretCaret, vxFUNC_LXOR}});
}

// logical-and = bit-or { "&&" bit-or }
bool LineCompiler::compileLogicalAnd() {
  return compileChain(&LineCompiler::compileBitOr, {{AndAnd, vxFUNC_LAND}});
}

// bit-or = bit-xor { "|" bit-xor }
bool LineCompiler::compileBitOr() {
  return compileChain(&LineCompiler::compileBitXor, {{Bar, vxFUNC_AOR}});
}

// bit-xor = bit-and { "^" bit-and }
bool LineCompiler::compileBitXor() {
  return compileChain(&LineCompiler::compileBitAnd, {{Caret, vxFUNC_AXOR}});
}

// bit-and = assignment { "&" assignment }
bool LineCompiler::compileBitAnd() {
  return compileChain(&LineCompiler::compileAssignment, {{Ampersand, vxFUNC_AAND}});
}

// assignment = variable-assignment | equality
bool LineCompiler::compileAssignment() {
  const bool atVariable = tokens.at(kindOf(Trigger::Var)) || tokens.at(kindOf(Trigger::FVar));
  // Var(1) = 3 begins like an assignment, fails for want of ":=" and is then read again as an
  // equality.
  if (atVariable && attempt(&LineCompiler::compileVariableAssignment)) return true;
  return compileEquality();
}

// variable-assignment = ( "VAR" | "FVAR" ) "(" expression ")" ":=" assignment
bool LineCompiler::compileVariableAssignment() {
  const bool isFloat = tokens.take().isKind(kindOf(Trigger::FVar));
  // The value is itself an assignment, so Var(1) := Var(2) := 3 groups from the right and emits 1,
  // 2, 3 and two assign opcodes. The operators looser than this level stay outside: Var(1) := 6 &
  // 3 assigns 6 and applies & to the result.
  if (!compileArguments(1) || !tokens.accept(Assign) || !compileAssignment()) return false;
  code.emitOpcode(isFloat ? vxFUNC_FVAR_ASSIGN : vxFUNC_VAR_ASSIGN);
  return true;
}

// equality = relational ( interval | { ( "=" | "!=" ) relational } )
bool LineCompiler::compileEquality() {
  if (!compileRelational()) return false;
  // The left operand is emitted before the attempt takes its snapshot, so it survives a rollback
  // and serves the plain equality too. For x = (1) the interval fails at the missing comma, and
  // the chain reads the same tokens as a comparison. An interval that matches ends this level,
  // with no further = or != taken.
  if (atInterval() && attempt(&LineCompiler::compileInterval)) return true;
  return continueChain(&LineCompiler::compileRelational,
                       {{Equal, vxFUNC_EQ}, {NotEqual, vxFUNC_NOTEQ}});
}

bool LineCompiler::atInterval() const {
  // Looks ahead on a copy, so the line's own position does not move.
  TokenCursor ahead = tokens;
  return (ahead.accept(Equal) || ahead.accept(NotEqual)) &&
         (ahead.at(OpenParen) || ahead.at(OpenBracket));
}

// interval = ( "=" | "!=" ) ( "(" | "[" ) expression "," expression ( ")" | "]" )
bool LineCompiler::compileInterval() {
  // Both tokens can be taken unchecked because atInterval() has already seen them.
  const bool negated = tokens.take().isKind(NotEqual);
  const bool lowerClosed = tokens.take().isKind(OpenBracket);
  if (!compileList(2)) return false;
  const bool upperClosed = tokens.accept(CloseBracket);
  if (!upperClosed && !tokens.accept(CloseParen)) return false;
  // The two ends are independent, so brackets may be mixed: x != [1,5) selects [1][1][0], which is
  // vxFUNC_NOTEQ_CO.
  code.emitOpcode(kIntervalOpcodes[negated][lowerClosed][upperClosed]);
  return true;
}

// relational = additive { ( ">" | "<" | ">=" | "<=" ) additive }
bool LineCompiler::compileRelational() {
  return compileChain(&LineCompiler::compileAdditive, {{Greater, vxFUNC_GT},
                                                       {Less, vxFUNC_LT},
                                                       {GreaterOrEqual, vxFUNC_GTEQ},
                                                       {LessOrEqual, vxFUNC_LTEQ}});
}

// additive = multiplicative { ( "+" | "-" ) multiplicative }
bool LineCompiler::compileAdditive() {
  return compileChain(&LineCompiler::compileMultiplicative,
                      {{Plus, vxFUNC_ADD}, {Minus, vxFUNC_SUB}});
}

// multiplicative = power { ( "*" | "/" | "%" ) power }
bool LineCompiler::compileMultiplicative() {
  return compileChain(&LineCompiler::compilePower,
                      {{Star, vxFUNC_MUL}, {Slash, vxFUNC_DIV}, {Percent, vxFUNC_MOD}});
}

// power = unary { "**" unary }
bool LineCompiler::compilePower() {
  // Groups from the left like the other chains: 2 ** 3 ** 2 emits 2, 3, POW, 2, POW. A sign binds
  // tighter, so -2 ** 2 negates the 2 before raising it.
  return compileChain(&LineCompiler::compileUnary, {{StarStar, vxFUNC_POW}});
}

// unary = ( "-" | "!" | "~" ) unary | operand
bool LineCompiler::compileUnary() {
  const auto opcode =
      acceptOperator({{Minus, vxFUNC_MINUS}, {Bang, vxFUNC_LNOT}, {Tilde, vxFUNC_ANOT}});
  if (!opcode) return compileParenthesized();
  // The opcode waits until the operand is compiled, so -!x emits x, LNOT, MINUS.
  if (!descend(&LineCompiler::compileUnary)) return false;
  code.emitOpcode(*opcode);
  return true;
}

bool LineCompiler::compileParenthesized() { return descend(&LineCompiler::compileOperand); }

// operand = "(" expression ")" | primary
bool LineCompiler::compileOperand() {
  // An expression in parentheses is compiled as an argument list of one, and the parentheses
  // themselves leave no code.
  return tokens.at(OpenParen) ? compileArguments(1) : compilePrimary(*this);
}

std::optional<vxOpcode> LineCompiler::acceptOperator(Operators operators) {
  for (const Operator& candidate : operators) {
    if (tokens.accept(candidate.token)) return candidate.opcode;
  }
  return std::nullopt;
}

bool LineCompiler::compileChain(Level operand, Operators operators) {
  return (this->*operand)() && continueChain(operand, operators);
}

// Kept apart from compileChain because compileEquality has to look for an interval once the first
// operand is there. Emitting after each right operand groups from the left: 9 - 4 - 2 gives 9, 4,
// SUB, 2, SUB.
bool LineCompiler::continueChain(Level operand, Operators operators) {
  while (const auto opcode = acceptOperator(operators)) {
    if (!(this->*operand)()) return false;
    code.emitOpcode(*opcode);
  }
  return true;
}

bool LineCompiler::descend(Level level) {
  if (depth_ == kMaxDepth) tooComplex_ = true;
  if (tooComplex_) return false;
  ++depth_;
  const bool compiled = (this->*level)();
  // Undone on failure as well, or each failed attempt would use up depth for the rest of the line.
  --depth_;
  return compiled;
}

bool LineCompiler::attempt(Level reading) {
  const TokenCursor start = tokens;
  const CodeEmitter::Snapshot snapshot = code.snapshotRecord();
  console::print("BEGIN[\n");
  if (descend(reading)) {
    console::print("] COMMIT!\n");
    return true;
  }
  console::print("] ROLLBACK!\n");
  // Charges what the failed reading consumed, so it must run before the cursor is set back. Var(1)
  // = 3 read as an assignment costs 4 tokens: the name, both parentheses and the index.
  rereadsLeft_ -= static_cast<ptrdiff_t>(start.remaining() - tokens.remaining());
  if (rereadsLeft_ < 0) tooComplex_ = true;
  tokens = start;
  // Drops the code of the failed reading, which would otherwise stand in front of that of the
  // second one.
  code.restoreRecord(snapshot);
  return false;
}

}  // namespace drunvik
