/*
 * Prints a format piece by piece, because its own words are UTF-8 while text arguments may be
 * Shift-JIS from a file, and each needs its own conversion. All pieces end in `writeBytes`, which
 * sends them to the innermost `Capture` or else to stdout.
 */
#include "platform/console.h"

#include <unistd.h>

#include <cassert>
#include <cstdio>
#include <utility>

#include "platform/encoding.h"

namespace console {
namespace {

std::string* captured = nullptr;

bool goesToTerminal() {
  // Tested only once, whereas `captured` is looked at on each call, since a capture can begin or
  // end between messages.
  static const bool terminal = isatty(STDOUT_FILENO);
  return terminal && !captured;
}

void writeBytes(std::string_view bytes) {
  if (captured) {
    *captured += bytes;
  } else if (!bytes.empty()) {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  }
}

void writeOwnWords(std::string_view utf8) {
  writeBytes(goesToTerminal() ? toTerminalEncoding(utf8) : utf8ToShiftJis(utf8));
}

// The conversion is ignored, so a width or precision on %s has no effect.
void writeValue(std::string_view /*conversion*/, std::string_view text) {
  if (goesToTerminal()) {
    writeBytes(toTerminalEncoding(text));
  } else {
    writeBytes(text);
  }
}

template <typename Number>
requires std::is_arithmetic_v<Number>
void writeValue(std::string_view conversion, Number number) {
  assert(!conversion.ends_with('s') && conversion.ends_with('f') == std::floating_point<Number>);
  std::array<char, 400> digits;  // The largest double takes 316 characters.
  const int length =
      std::snprintf(digits.data(), digits.size(), std::string(conversion).c_str(), number);
  writeValue(conversion, std::string_view(digits.data(), length));
}

}  // namespace

void printFormatted(Format format, std::span<const Argument> arguments) {
  std::string_view rest = format.text;
  for (const Argument& argument : arguments) {
    const size_t start = rest.find('%');
    assert(start != std::string_view::npos);
    // The conversion runs to the first of these letters: "%5d px" gives "%5d", and " px" stays in
    // `rest`. While arguments remain, each percent sign starts a conversion, so "%%" is no escape.
    const size_t end = rest.find_first_of("cdfsuxX", start) + 1;
    writeOwnWords(rest.substr(0, start));
    std::visit([&](auto value) { writeValue(rest.substr(start, end - start), value); },
               argument.value);
    rest.remove_prefix(end);
  }
  writeOwnWords(rest);
}

// Captures nest: each keeps the one it displaced, so they must be destroyed in reverse order.
Capture::Capture() : outer_(std::exchange(captured, &bytes_)) {}

Capture::~Capture() { captured = outer_; }

std::string Capture::text() const { return shiftJisToUtf8(bytes_); }

}  // namespace console
