/*
 * Moves a position through borrowed text and yields tokens, with one slot for a token that was
 * taken back. That slot is served before anything new is scanned.
 */
#include "core/read_token.h"

#include <utility>

void ReadToken::attach(std::string_view text) {
  text_ = text.substr(0, text.find('\0'));
  position_ = 0;
}

const Token& ReadToken::getToken() {
  if (pushedBack_) {
    current_ = *std::exchange(pushedBack_, std::nullopt);
    return current_;
  }
  const size_t start = position_;
  takeWhile(isSpace);
  current_ = rest().empty() ? Token{TokenKind::End} : nextToken();
  // The position lies before the skipped blanks: in `a b` the second token has position 1, not 2.
  current_.position = start;
  return current_;
}

bool ReadToken::expectToken(TokenKind kind) {
  const Token& token = getToken();
  if (token.kind == kind) return true;
  ungetToken(token);
  return false;
}

std::string_view ReadToken::take(size_t count) {
  const std::string_view taken = text_.substr(position_, count);
  position_ += taken.size();
  return taken;
}
