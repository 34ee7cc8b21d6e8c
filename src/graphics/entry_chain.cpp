/*
 * Collects an archive's entries by following the link at the start of each, until the count is
 * reached or a link leads nowhere new.
 */
#include "graphics/entry_chain.h"

#include <iterator>
#include <unordered_set>

#include "platform/byte_reader.h"

std::vector<std::string_view> followEntryChain(std::string_view file, int count,
                                               size_t subheaderSize) {
  std::vector<std::string_view> entries;
  std::unordered_set<size_t> visited{0};
  size_t offset = kArchiveHeaderSize;
  // The signed size makes a negative count yield no entries.
  while (std::ssize(entries) < count && offset + subheaderSize <= file.size() &&
         visited.insert(offset).second) {
    entries.push_back(file.substr(offset));
    offset = ByteReader(entries.back()).u32();
  }
  return entries;
}
