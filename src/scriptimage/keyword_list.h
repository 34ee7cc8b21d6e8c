#pragma once

#include <string_view>

// A keyword list is a macro that calls ENTRY(Name, "KEYWORD") for each keyword in turn. A keyword's
// position is its number in stored images, so such lists only ever grow at the end.

#define VX_LIST_ENUMERATOR(Name, keyword) Name,
#define VX_LIST_KEYWORD(Name, keyword) std::string_view(keyword),
