#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/path.h"

// Content is written for file systems that ignore letter case. A file is looked for under its exact
// name first, and then component by component without regard to ASCII case.

/// The whole of a regular file, or nothing if it cannot be read.
std::optional<std::string> readFile(const Path& path);

/// Whether `readFile` would find and open a file.
bool fileExists(const Path& path);

/// Creates or replaces the file of exactly this name. False unless every byte was written.
[[nodiscard]] bool writeFile(const Path& path, std::string_view bytes);
