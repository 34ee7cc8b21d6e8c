#pragma once

#include <string_view>

#include "script/code.h"
#include "script/string_table.h"

/// The `[Info]` section of a character's definition. The texts live in the string table.
struct vxInfo {
  std::string_view name;
  std::string_view displayName;
  std::string_view author;

  /// Reads the info records. False at a damaged one; the fields set before it stay.
  bool load(const vxStringTable& strings, vxWordReader& reader);
};
