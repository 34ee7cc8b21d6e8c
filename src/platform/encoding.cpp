/*
 * Converts text with iconv, replacing what does not fit by question marks. Plain ASCII, and text
 * for which no converter can be opened, comes back unchanged. Terminal text is first tested for
 * being UTF-8, which decides the encoding to convert from.
 */
#include "platform/encoding.h"

#include <iconv.h>
#include <langinfo.h>

#include <algorithm>
#include <clocale>
#include <cstdint>

namespace {

constexpr const char* kUtf8 = "UTF-8";
// The C library's plain SHIFT_JIS would turn every backslash into a yen sign.
constexpr const char* kShiftJis = "CP932";

// Sizes the output buffer up front, as `convert` never enlarges it.
constexpr size_t kMostBytesPerByte = 4;

bool isAscii(std::string_view text) {
  return std::ranges::none_of(text, [](char c) { return c & 0x80; });
}

std::string convert(std::string_view text, const char* from, const char* to) {
  std::string input(text);
  if (isAscii(text)) return input;
  iconv_t converter = iconv_open(to, from);
  if (reinterpret_cast<intptr_t>(converter) == -1) return input;

  std::string output(text.size() * kMostBytesPerByte, '\0');
  char* in = input.data();
  char* out = output.data();
  size_t inLeft = input.size();
  size_t outLeft = output.size();
  // iconv stops at input that it cannot convert. One byte is then replaced and the next is tried,
  // so a two-byte UTF-8 character that Shift-JIS lacks can give two question marks.
  while (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1) && outLeft > 0) {
    *out++ = '?';
    --outLeft;
    ++in;
    --inLeft;
  }
  iconv_close(converter);
  output.resize(output.size() - outLeft);
  return output;
}

// Invalid bytes turn into question marks on the way, so only valid UTF-8 comes back equal.
bool isUtf8(std::string_view text) { return convert(text, kUtf8, kUtf8) == text; }

std::string userEncoding() {
  // A separate locale object reads the user's setting without changing the locale of the whole
  // process.
  const locale_t locale = newlocale(LC_CTYPE_MASK, "", nullptr);
  if (!locale) return kUtf8;
  std::string name = nl_langinfo_l(CODESET, locale);
  freelocale(locale);
  return name;
}

}  // namespace

std::string utf8ToShiftJis(std::string_view text) { return convert(text, kUtf8, kShiftJis); }

std::string shiftJisToUtf8(std::string_view text) { return convert(text, kShiftJis, kUtf8); }

std::string toTerminalEncoding(std::string_view text) {
  static const std::string encoding = userEncoding();
  return convert(text, isUtf8(text) ? kUtf8 : kShiftJis, encoding.c_str());
}
