#pragma once

#include <algorithm>
#include <span>
#include <string_view>

#include "platform/ascii.h"

// The section headers of the source files. Each reader knows more of them than it reads; a header
// that it does not know gets a message.

namespace drunvik {

inline constexpr std::string_view kStatedefHeaderStart = "[Statedef ";
inline constexpr std::string_view kStateHeaderStart = "[State ";
inline constexpr std::string_view kEndOfFileHeader = "[EOF]";

inline bool isHeader(std::string_view line) { return line.starts_with('['); }

inline bool isAnyHeaderOf(std::string_view line, std::span<const std::string_view> headers) {
  return std::ranges::any_of(headers, [=](auto one) { return equalsIgnoringCase(line, one); });
}

inline bool isStateCodeHeader(std::string_view line) {
  return startsWithIgnoringCase(line, kStatedefHeaderStart) ||
         startsWithIgnoringCase(line, kStateHeaderStart);
}

inline bool isConstantsHeader(std::string_view line) {
  constexpr std::string_view kHeaders[] = {"[Data]", "[Size]", "[Velocity]", "[Movement]"};
  return isAnyHeaderOf(line, kHeaders);
}

inline bool isCommandFileHeader(std::string_view line) {
  constexpr std::string_view kHeaders[] = {"[Command]", "[Remap]", "[Defaults]"};
  return isAnyHeaderOf(line, kHeaders);
}

}  // namespace drunvik
