/*
 * Splits a line of animation text into words, numbers and single characters. The sign is a token
 * of its own, which `readSignedNumber` joins to the digits after it.
 */
#include "graphics/air_read_token.h"

#include "platform/numbers.h"

namespace {

TokenKind kindOfPunctuation(char c) {
  switch (c) {
    case '[': return TokenKind::OpenBracket;
    case ']': return TokenKind::CloseBracket;
    case ',': return TokenKind::Comma;
    case ':': return TokenKind::Colon;
    case '=': return TokenKind::Equals;
    case '-': return TokenKind::Minus;
    default: return TokenKind::Other;
  }
}

}  // namespace

// signed: ["-"] number
std::optional<int> AirReadToken::readSignedNumber() {
  // A minus without a number after it is used up all the same.
  const bool negative = expectToken(TokenKind::Minus);
  if (!expectToken(TokenKind::Number)) return std::nullopt;
  const int magnitude = parseInt(tokenText());
  return negative ? wrapNeg(magnitude) : magnitude;
}

// token: letter { letter | digit } | digit { digit } | character
Token AirReadToken::nextToken() {
  // Needs at least one character left, as `front` is undefined on an empty view.
  const char first = rest().front();
  const auto inWord = [this](char c) { return isAlnum(c); };
  const auto inNumber = [this](char c) { return isDigit(c); };
  // Words may contain digits, so "as20d10" is one token, while "1a" splits into a number and a
  // word.
  if (isAlpha(first)) return {TokenKind::Word, std::string(takeWhile(inWord))};
  if (isDigit(first)) return {TokenKind::Number, std::string(takeWhile(inNumber))};
  return {kindOfPunctuation(first), std::string(take(1))};
}
