#include "controllers/general/clipboard_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/shift_jis.h"

namespace {

constexpr std::pair<std::string_view, std::string_view> kEscapes[] = {
    {"%%", "%"}, {"\\n", "\r\n"}, {"\\t", "\t"}, {"\\\\", "\\"}};

constexpr std::string_view kPlaceholders[] = {"%d", "%f", "%x", "%X"};

/// Takes one character off the front of `rest`, or two if the first is a `%` or a backslash.
std::string_view takePiece(std::string_view& rest) {
  const size_t start = (rest[0] == '%' || rest[0] == '\\') && rest.size() > 1 ? 1 : 0;
  const std::string_view piece = rest.substr(0, start + characterLength(rest, start));
  rest.remove_prefix(piece.size());
  return piece;
}

std::string_view unescape(std::string_view piece) {
  for (const auto& [escape, meaning] : kEscapes) {
    if (piece == escape) return meaning;
  }
  return piece;
}

/// A NaN's sign is the processor's choice: x86-64 gives the NaNs that it makes one, and AArch64
/// does not. So no NaN is written with its sign.
double printable(float number) { return std::isnan(number) ? std::abs(number) : number; }

/// Writes the first of `values`, which is then used up.
bool appendNextValue(ClipboardText& text, char conversion, std::span<const vxParam>& values) {
  if (values.empty()) return text.append("NoParams");
  const vxParam value = values.front();
  values = values.subspan(1);

  char digits[64];  // The lowest float takes 47 characters.
  const auto bits = static_cast<unsigned>(value.toInt());
  switch (conversion) {
    case 'd': std::snprintf(digits, sizeof digits, "%d", value.toInt()); break;
    case 'x': std::snprintf(digits, sizeof digits, "%x", bits); break;
    case 'X': std::snprintf(digits, sizeof digits, "%X", bits); break;
    default: std::snprintf(digits, sizeof digits, "%f", printable(value.toFloat())); break;
  }
  return text.append(digits);
}

}  // namespace

bool ClipboardText::append(std::string_view text) {
  while (!text.empty()) {
    const size_t length = characterLength(text, 0);
    if (size_ + length > kCapacity) return false;
    size_ += text.copy(&bytes_[size_], length);
    text.remove_prefix(length);
  }
  return true;
}

ClipboardText formatClipboardText(std::string_view format, std::span<const vxParam> values) {
  ClipboardText text;
  for (bool fits = true; fits && !format.empty();) {
    const std::string_view piece = takePiece(format);
    const bool isPlaceholder = std::ranges::count(kPlaceholders, piece) != 0;
    fits =
        isPlaceholder ? appendNextValue(text, piece.back(), values) : text.append(unescape(piece));
  }
  return text;
}
