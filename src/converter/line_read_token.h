#pragma once

#include <cstddef>
#include <string_view>

#include "converter/token.h"

namespace drunvik {

/// Cuts one line, without its line end, into tokens. It never fails and changes no letter's case.
class LineReadToken {
 public:
  explicit LineReadToken(std::string_view line) : rest_(line) {}

  /// The next token. After the last come end tokens, as many as are asked for.
  sToken next();

 private:
  sToken take(TokenKind kind, size_t length);
  sToken takeQuoted();
  sToken takeOperator();
  sToken takeWord();

  std::string_view rest_;
};

}  // namespace drunvik
