#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Sprite and sound archives have one shape: a header, and then a chain of entries, each of which
// begins with the file offset of the next.

constexpr size_t kArchiveHeaderSize = 512;

/// The first `count` entries of an archive, each as the file from its subheader on. The chain ends
/// early where it leaves no room for a subheader, or comes back to the header or an earlier entry.
std::vector<std::string_view> followEntryChain(std::string_view file, int count,
                                               size_t subheaderSize);
