#pragma once

#include <string_view>

#include "platform/console.h"

// The diagnostics that more than one reader prints.

namespace drunvik {

inline constexpr console::Format kUnknownProperty = "知らないプロパティです。\n";
inline constexpr console::Format kMissingEqualSign = "= がありません。\n";
inline constexpr console::Format kUnknownSection = "未知のセクションがあります。%s\n";
inline constexpr console::Format kLineNotConverted = "この行は変換できませんでした。\n%s\n";

/// Says why `line` is not converted, and that it is not. Always false, for readers to return.
inline bool rejectLine(console::Format reason, std::string_view line) {
  console::print(reason);
  console::print(kLineNotConverted, line);
  return false;
}

}  // namespace drunvik
