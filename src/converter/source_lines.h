#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/shift_jis.h"

namespace drunvik {

/// The tokenizer and the definition reader pair every byte from 0x80 up with the next one.
constexpr bool isDoubleByteLead(char c) { return static_cast<unsigned char>(c) >= 0x80; }

/// The two things in which the three kinds of source file differ.
struct Dialect {
  bool (*isLead)(char);
  bool quotesKeepCase;
};

inline constexpr Dialect kDefinitionDialect = {isDoubleByteLead, true};
inline constexpr Dialect kConstantsDialect = {isLeadByte, false};
inline constexpr Dialect kStateDialect = {isLeadByte, true};

/// The lines of a source file that say something: in upper case, without their comments and without
/// blanks at either end. They are made so in place, and stay valid as long as the text.
class SourceLines {
 public:
  SourceLines(std::span<char> text, Dialect dialect) : rest_(text), dialect_(dialect) {}

  std::optional<std::string_view> next();

 private:
  std::string_view normalise(std::span<char> raw) const;

  std::span<char> rest_;
  Dialect dialect_;
};

}  // namespace drunvik
