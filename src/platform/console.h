#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

/// Standard output, through which every message of both programs leaves. A file or pipe receives
/// Shift-JIS; a terminal receives its own encoding.
namespace console {

/// A UTF-8 printf format. Only a constant makes one, so text from a file never is a format.
struct Format {
  consteval Format(const char* literal) : text(literal) {}
  std::string_view text;
};

template <typename T>
concept Whole = std::integral<T> || std::is_enum_v<T>;

/// An integer or enumerator (for %d, %x, %X and %c), a float (%f) or raw text from a file (%s).
struct Argument {
  Argument(Whole auto number) : value(static_cast<int>(number)) {}
  Argument(std::floating_point auto number) : value(static_cast<double>(number)) {}
  Argument(const std::convertible_to<std::string_view> auto& text)
      : value(std::string_view(text)) {}

  std::variant<int, double, std::string_view> value;
};

void printFormatted(Format format, std::span<const Argument> arguments);

template <typename... Arguments>
void print(Format format, const Arguments&... arguments) {
  printFormatted(format, std::array<Argument, sizeof...(Arguments)>{Argument(arguments)...});
}

/// While one exists, messages are collected in it and not printed.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  /// What a file would have received.
  const std::string& bytes() const { return bytes_; }
  /// The same as UTF-8.
  std::string text() const;
  void clear() { bytes_.clear(); }

 private:
  std::string bytes_;
  std::string* outer_;
};

}  // namespace console
