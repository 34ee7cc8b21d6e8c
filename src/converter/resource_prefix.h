#pragma once

#include <vector>

#include "converter/token.h"
#include "platform/ascii.h"

// An S or F written right before a value says whose file the value refers to. The tokenizer takes
// the two for one word, so the readers cut it in two.

namespace drunvik {

inline bool hasResourcePrefix(const sToken& token) {
  return token.isKind(TokenKind::Word) && token.text.size() > 1 &&
         (token.text.front() == 'S' || token.text.front() == 'F');
}

/// Appends the prefix of `word` as a word, and the rest as a token of `restKind`.
inline void splitPrefix(const sToken& word, TokenKind restKind, std::vector<sToken>& tokens) {
  tokens.emplace_back(TokenKind::Word, word.text.substr(0, 1));
  tokens.emplace_back(restKind, word.text.substr(1));
}

/// Splits a word such as S5. The number is an integer even if it has a point.
inline bool splitPrefixedNumber(const sToken& token, std::vector<sToken>& tokens) {
  if (!hasResourcePrefix(token) || !isAsciiDigit(token.text[1])) return false;
  splitPrefix(token, TokenKind::Integer, tokens);
  return true;
}

}  // namespace drunvik
