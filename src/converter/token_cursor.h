#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "converter/token.h"

namespace drunvik {

/// A position among the tokens of one line, the last of which is its end token. The cursor never
/// moves past that, so no form can run on into the next line.
class TokenCursor {
 public:
  explicit TokenCursor(std::span<const sToken> line) : rest_(line) {}

  const sToken& peek() const { return rest_.front(); }
  bool at(TokenKind kind) const { return peek().isKind(kind); }
  bool atEnd() const { return rest_.size() == 1; }
  size_t remaining() const { return rest_.size(); }

  /// The token under the cursor, which moves on.
  const sToken& take() {
    const sToken& token = peek();
    if (!atEnd()) rest_ = rest_.subspan(1);
    return token;
  }

  /// Steps over the token under the cursor if it is of this kind.
  bool accept(TokenKind kind) {
    if (!at(kind)) return false;
    take();
    return true;
  }

  /// Steps over the token under the cursor if it is this word.
  bool acceptWord(std::string_view word) { return peek().text == word && accept(TokenKind::Word); }

 private:
  std::span<const sToken> rest_;
};

}  // namespace drunvik
