#pragma once

#include <optional>
#include <string>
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
/// blanks at either end.
class SourceLines {
 public:
  SourceLines(std::string_view text, Dialect dialect) : rest_(text), dialect_(dialect) {}

  /// The next line, which is valid until the next call.
  std::optional<std::string_view> next();

 private:
  void normalise(std::string_view raw);

  std::string_view rest_;
  Dialect dialect_;
  std::string line_;
};

}  // namespace drunvik
