#pragma once

#include <algorithm>
#include <string_view>

// Character classes and letter case for ASCII alone. No locale applies; other bytes are kept.

constexpr bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool isAsciiLower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool isAsciiLetter(char c) { return isAsciiUpper(c) || isAsciiLower(c); }
constexpr bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

constexpr char toAsciiLower(char c) {
  return isAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char toAsciiUpper(char c) {
  return isAsciiLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return toAsciiLower(x) == toAsciiLower(y); });
}

constexpr bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

/// `text` without the blanks and tabs at its start.
constexpr std::string_view skipBlanks(std::string_view text) {
  return text.substr(std::min(text.find_first_not_of(" \t"), text.size()));
}

/// `text` without the blanks and tabs at either end.
constexpr std::string_view trimBlanks(std::string_view text) {
  text = skipBlanks(text);
  return text.substr(0, text.find_last_not_of(" \t") + 1);
}
