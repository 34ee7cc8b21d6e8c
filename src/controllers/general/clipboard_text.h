#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "script/value.h"

/// Shift-JIS text of a bounded length. Scripts write it every frame, so it never allocates.
class ClipboardText {
 public:
  static constexpr size_t kCapacity = 4095;

  /// Adds as many whole characters as there is room for. False if that is not all of them.
  bool append(std::string_view text);
  void clear() { size_ = 0; }

  std::string_view view() const { return {bytes_.data(), size_}; }

 private:
  std::array<char, kCapacity> bytes_{};
  size_t size_ = 0;
};

/// Replaces `%d`, `%f`, `%x` and `%X` by the values in turn, and resolves `%%`, `\n`, `\t` and
/// `\\`. Everything else is copied. A text that is too long is cut.
ClipboardText formatClipboardText(std::string_view format, std::span<const vxParam> values);
