#pragma once

#include <string_view>

#include "platform/path.h"

/// Keeps the directory of `program`, the program's own path, for `resolveDataPath`.
void setProgramDir(const Path& program);

struct ResolvedPath {
  /// The file, or else the last place that was tried. The name in it is spelled with backslashes.
  Path path;
  bool found = false;
};

/// Finds the file that `referringPath` calls `name`: beside that file, then in the program's data
/// folder, then beside the program.
ResolvedPath resolveDataPath(const Path& referringPath, std::string_view name);
