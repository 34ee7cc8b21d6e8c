/*
 * Finds the numeric fields of a text as views into it, so that one of them can be swapped in a
 * copy.
 */
#include "fields.h"

#include <algorithm>
#include <cctype>

#include "platform/ascii.h"

std::vector<std::string_view> findNumbers(std::string_view text) {
  std::vector<std::string_view> numbers;
  for (size_t at = 0; at < text.size();) {
    const auto isWordByte = [](unsigned char c) { return std::isalnum(c) || c == '.'; };
    const auto word = text.begin() + at + (text[at] == '-');
    const size_t end = std::find_if_not(word, text.end(), isWordByte) - text.begin();
    if (word != text.end() && isAsciiDigit(*word)) numbers.push_back(text.substr(at, end - at));
    // A semicolon starts a comment, so the scan jumps to the newline; with none left, npos ends
    // the loop.
    at = text[at] == ';' ? text.find('\n', at) : std::max(end, at + 1);
  }
  return numbers;
}

std::string withField(std::string_view text, std::string_view field, std::string_view replacement) {
  // An empty `field` makes this an insertion at its position.
  return std::string(text).replace(field.data() - text.data(), field.size(), replacement);
}
