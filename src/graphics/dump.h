#pragma once

#include <string_view>

#include "platform/path.h"

/// Prints bytes in hexadecimal, sixteen to a line, each line led by its offset.
void hexDump(std::string_view bytes);

/// Saves bytes for a closer look. False if they could not all be written.
bool dumpBufferToFile(const Path& path, std::string_view bytes);
