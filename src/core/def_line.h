#pragma once

#include <string>
#include <string_view>

class sDefMap;

/// Takes in one line of a character's or the fight's definition file: a header replaces `section`,
/// and a key with at least one value is filed under it. Any other line is ignored.
void fileDefLine(std::string_view line, std::string& section, sDefMap& defs);
