/*
 * Reads a number from the front of a text and ignores what follows it.
 */
#include "platform/numbers.h"

#include <clocale>
#include <cstdlib>
#include <string>

#include "platform/ascii.h"

namespace {

std::string_view leadingRun(std::string_view text, std::string_view characters) {
  // If nothing else follows the run, the search gives npos and the whole text is kept.
  return text.substr(0, text.find_first_not_of(characters));
}

std::string_view afterWhiteSpace(std::string_view text) {
  return text.substr(leadingRun(text, " \t\n\v\f\r").size());
}

}  // namespace

int parseInt(std::string_view text) {
  text = afterWhiteSpace(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);

  int value = 0;
  for (const char c : text) {
    if (!isAsciiDigit(c)) break;
    // Wrapping keeps long input defined: 2147483648 becomes -2147483648.
    value = wrapAdd(wrapMul(value, 10), c - '0');
  }
  return negative ? wrapNeg(value) : value;
}

double parseDouble(std::string_view text) {
  static const locale_t plainLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  // Cutting the text at other characters hides from `strtod_l` the forms it would otherwise
  // accept: "0x10" is cut to "0". The copy also supplies the final NUL.
  const std::string decimal(leadingRun(afterWhiteSpace(text), "+-.0123456789eE"));
  return strtod_l(decimal.c_str(), nullptr, plainLocale);
}
