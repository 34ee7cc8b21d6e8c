#pragma once

#include <string>
#include <string_view>

// Conversions between encodings. What cannot be converted becomes a question mark.

std::string utf8ToShiftJis(std::string_view text);
std::string shiftJisToUtf8(std::string_view text);

/// Text for the user's terminal, in its locale's encoding. `text` is taken as UTF-8 where that is
/// possible (our own words, the host's paths) and as Shift-JIS otherwise.
std::string toTerminalEncoding(std::string_view text);
