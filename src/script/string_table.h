#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The texts of a script image, which code refers to by index.
class vxStringTable {
 public:
  /// Takes the table that `bytes` begins with, and returns its size. A damaged table gives nothing
  /// and is not taken.
  std::optional<size_t> bind(std::string_view bytes);

  /// The empty string for an index outside the table.
  std::string_view get(size_t index) const {
    return index < offsets_.size() ? text_.c_str() + offsets_[index] : "";
  }

 private:
  std::vector<uint32_t> offsets_;
  /// All the strings, with a NUL after each.
  std::string text_;
};
