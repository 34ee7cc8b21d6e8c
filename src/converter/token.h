#pragma once

#include <cstdint>
#include <string_view>

#include "platform/numbers.h"

namespace drunvik {

/// What the tokenizer makes. The line classifier adds kinds of its own: the ids of trigger words,
/// and line kinds for the tokens that head a line. All of these numbers show in the log.
enum class TokenKind : uint32_t {
  Integer,
  Real,
  Word,
  End,
  Comma = 36,
  Plus,
  Minus,
  Star,
  Slash,
  Ampersand,
  Percent,
  Bar,
  Bang,
  Tilde,
  OpenParen,
  CloseParen,
  OpenBracket,
  CloseBracket,
  Greater,
  Less,
  Caret,
  Equal,
  StarStar,
  AndAnd,
  BarBar,
  CaretCaret,
  Assign,
  NotEqual,
  GreaterOrEqual,
  LessOrEqual,
};

/// The token kind that stands for a keyword's id or a line kind.
constexpr TokenKind kindOf(auto id) { return static_cast<TokenKind>(id); }

struct sToken {
  sToken(TokenKind kind, std::string_view text) : text(text), kind(kind) {}

  bool isKind(TokenKind wanted) const { return kind == wanted; }
  int intValue() const { return parseInt(text); }
  float floatValue() const { return parseFloat(text); }

  /// It lies in the text of the source file, which outlives its tokens.
  std::string_view text;
  TokenKind kind;
  /// A word that stood in double quotes, which `text` leaves out.
  bool quoted = false;
};

inline sToken endToken() { return {TokenKind::End, ""}; }

}  // namespace drunvik
