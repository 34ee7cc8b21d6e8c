#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/ascii.h"

// Text from data files is Shift-JIS and is kept as raw bytes. The second byte of a two-byte
// character can look like a letter, a bracket or a backslash, so scans step by characters.

constexpr bool isLeadByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

/// Never a line end or NUL: a comment in another encoding must not eat the next line.
constexpr bool canBeSecondByte(char c) { return !isLineEnd(c) && c != '\0'; }

/// The bytes in the character that starts at `text[at]`: 1 or 2.
constexpr size_t characterLength(std::string_view text, size_t at) {
  return isLeadByte(text[at]) && at + 1 < text.size() && canBeSecondByte(text[at + 1]) ? 2 : 1;
}

/// The position of the first one-byte character out of `wanted`, or npos.
constexpr size_t findCharacter(std::string_view text, std::string_view wanted) {
  for (size_t at = 0; at < text.size(); at += characterLength(text, at)) {
    if (wanted.find(text[at]) != std::string_view::npos) return at;
  }
  return std::string_view::npos;
}

/// `text` with `change` applied to each one-byte character.
template <typename Change>
std::string mapCharacters(std::string_view text, Change change) {
  std::string result(text);
  for (size_t at = 0; at < text.size(); at += characterLength(text, at)) {
    if (!isLeadByte(text[at])) result[at] = change(text[at]);
  }
  return result;
}

inline std::string toLowerCase(std::string_view text) { return mapCharacters(text, toAsciiLower); }
