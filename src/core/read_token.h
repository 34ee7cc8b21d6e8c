#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ascii.h"

/// The kinds of all token readers. Each reader produces those that its format needs.
enum class TokenKind {
  OpenBracket,
  CloseBracket,
  Comma,
  Colon,
  Equals,
  Minus,
  End,
  Word,
  String,
  Number,
  Section,
  Other,
};

struct Token {
  TokenKind kind = TokenKind::Other;
  std::string text;
  /// Where the reading of this token began.
  size_t position = 0;
};

/// A scanner over borrowed text, as a rule one line, that can take back one token. Each format
/// supplies its `nextToken`.
class ReadToken {
 public:
  explicit ReadToken(std::string_view text) { attach(text); }
  virtual ~ReadToken() = default;

  /// Starts on another text, which ends at its first NUL. A token that was taken back stays.
  void attach(std::string_view text);

  /// The next token, valid until the next call; `TokenKind::End` once the text is used up.
  const Token& getToken();
  /// Makes `token` the next one, in place of any other that was taken back.
  void ungetToken(const Token& token) { pushedBack_ = token; }
  /// Takes the next token if it is of this kind.
  bool expectToken(TokenKind kind);
  /// The text of the token that was read last.
  const std::string& tokenText() const { return current_.text; }

  static constexpr bool isSpace(char c) { return c == ' ' || c == '\t' || isLineEnd(c); }
  virtual bool isDigit(char c) const { return isAsciiDigit(c); }
  static constexpr bool isAlpha(char c) { return isAsciiLetter(c); }
  bool isAlnum(char c) const { return isAlpha(c) || isDigit(c); }

 protected:
  /// Scans one token. Spaces have been skipped, and the text is not at its end.
  virtual Token nextToken() = 0;

  /// The text that has not been scanned yet.
  std::string_view rest() const { return text_.substr(position_); }
  /// Consumes up to `count` bytes and returns them.
  std::string_view take(size_t count);

  /// Consumes the bytes for which `belongs` holds and returns them.
  template <typename Predicate>
  std::string_view takeWhile(Predicate belongs) {
    const std::string_view text = rest();
    size_t count = 0;
    while (count < text.size() && belongs(text[count])) ++count;
    return take(count);
  }

 private:
  std::string_view text_;
  size_t position_ = 0;
  Token current_;
  std::optional<Token> pushedBack_;
};
