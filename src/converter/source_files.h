#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/path.h"

// Where a character's sources are found. `character` is the command line's first argument: a folder
// under chars, or the path of a definition. A file that is nowhere keeps the name it was asked for
// by, and its reader reports it.

namespace drunvik {

Path findDefinition(const std::string& character);

/// The file that the definition calls `name`.
Path findNamedFile(const std::string& character, std::string_view name);

/// Announces a constants or state file in the log and reads it, or says that it cannot.
std::optional<std::string> readSource(const Path& path);

}  // namespace drunvik
