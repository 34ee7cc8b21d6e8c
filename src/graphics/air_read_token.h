#pragma once

#include <optional>

#include "core/read_token.h"

/// The scanner of animation text, which is plain ASCII: words, unsigned numbers and punctuation.
class AirReadToken : public ReadToken {
 public:
  using ReadToken::ReadToken;

  /// Takes a number with an optional minus before it. It wraps at 32 bits.
  std::optional<int> readSignedNumber();

 private:
  Token nextToken() override;
};
