#pragma once

#include <array>
#include <optional>
#include <string>

#include "converter/image_builder.h"
#include "platform/path.h"

namespace drunvik {

/// The source files that a definition's [Files] section names; empty where it names none.
struct DefFileSlots {
  std::string cns;
  std::string stCommon;
  std::string cmd;
  std::string st;
  /// ST1 to ST16.
  std::array<std::string, 16> numberedSt;
};

/// Reads a character's definition and emits the image's info section. Nothing if the file cannot be
/// read or has a bad line.
std::optional<DefFileSlots> parseDefFile(const Path& path, ImageBuilder& image);

}  // namespace drunvik
