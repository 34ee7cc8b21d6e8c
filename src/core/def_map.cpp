/*
 * Keeps the values in one ordered map, under a single string joined from section and key. Lookups
 * go through `find`, which gives null for an unknown key as well as for an index out of range; the
 * getters turn that null into the fallback, and the numeric ones parse the text anew on each call.
 */
#include "core/def_map.h"

#include <utility>

#include "platform/console.h"
#include "platform/numbers.h"

namespace {

// Section `info` and key `name` give `info@name`.
std::string fullKey(std::string_view section, std::string_view key) {
  return std::string(section).append("@").append(key);
}

}  // namespace

void sDefMap::set(std::string_view section, std::string_view key, Values values) {
  entries_[fullKey(section, key)] = std::move(values);
}

const std::string* sDefMap::find(std::string_view section, std::string_view key, int index) const {
  const auto entry = entries_.find(fullKey(section, key));
  if (entry == entries_.end() || !isIndexOf(index, std::ssize(entry->second))) return nullptr;
  return &entry->second[index];
}

int sDefMap::getDefInt(std::string_view section, std::string_view key, int index,
                       int fallback) const {
  const std::string* text = find(section, key, index);
  return text ? parseInt(*text) : fallback;
}

float sDefMap::getDefFloat(std::string_view section, std::string_view key, int index,
                           float fallback) const {
  const std::string* text = find(section, key, index);
  return text ? parseFloat(*text) : fallback;
}

std::string_view sDefMap::getDefString(std::string_view section, std::string_view key, int index,
                                       std::string_view fallback) const {
  const std::string* text = find(section, key, index);
  // Both branches become a view, so nothing is copied: the result points into the map or at the
  // caller's fallback, which must then outlive it.
  return text ? *text : fallback;
}

bool sDefMap::hasDefValue(std::string_view section, std::string_view key, int index) const {
  return find(section, key, index) != nullptr;
}

void sDefMap::dumpDefs() const {
  for (const auto& [key, values] : entries_) {
    for (const std::string& value : values) console::print("%s %s\n", key, value);
  }
}
