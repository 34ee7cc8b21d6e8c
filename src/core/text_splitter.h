#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/path.h"

// A simpler way to read definition text than `readTextLines`: lines arrive trimmed and in upper
// case (but for quoted text), and "[EOF]" follows the last.

using LineSink = std::function<void(std::string_view line)>;

void splitTextBuffer(const LineSink& sink, std::string_view text);
void splitTextFile(const LineSink& sink, const Path& path);

/// A sink that prints what it gets.
void printLine(std::string_view line);

/// Cuts `text` at its first semicolon.
void stripComment(std::string& text);
