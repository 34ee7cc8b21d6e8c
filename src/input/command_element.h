#pragma once

#include <optional>
#include <string_view>

#include "input/key_bits.h"

/// One step of a command, such as "~30$B" or "a+b".
struct CommandElement {
  static constexpr int kNoTime = -1;

  bool hold = false;     ///< "/"
  bool release = false;  ///< "~"
  bool fourWay = false;  ///< "$": a diagonal counts as either of its two directions.
  bool strict = false;   ///< ">": no other direction may come first.
  /// The arrows of a character that faces right: `kKeyRight` is forward.
  KeyBits direction = 0;
  KeyBits buttons = 0;
  /// For how many frames the direction is held.
  int time = kNoTime;
};

/// Marks, letters and digits count in any order, and all else is passed over. Nothing comes of an
/// element that contradicts itself.
std::optional<CommandElement> readCommandElement(std::string_view text);
