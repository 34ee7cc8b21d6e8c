/*
 * Stores parameter lines in two flat vectors: set appends a Line and puts its components at the
 * end of pool_, and values finds the newest Line of an id. Indexed ids are found directly through
 * lastLine_, others by searching backwards.
 */
#include "script/params.h"

#include <algorithm>
#include <cmath>

namespace {

// Room for an elaborate HitDef, so that a controller does not allocate when it first fires.
constexpr size_t kReservedLines = 64;
constexpr size_t kReservedValues = 2 * kReservedLines;

}  // namespace

vxParams::vxParams() {
  lines_.reserve(kReservedLines);
  pool_.reserve(kReservedValues);
}

std::optional<size_t> vxParams::indexOf(Param id) {
  const auto number = static_cast<size_t>(id);
  if (number < kFirstIndexed || number - kFirstIndexed >= kIndexedIds) return std::nullopt;
  return number - kFirstIndexed;
}

std::span<const vxParam> vxParams::values(ParamKey key) const {
  const Line* line = nullptr;
  if (const auto index = indexOf(key.id)) {
    // Entries are 1-based because 0 means none: an entry of 3 leads to lines_[2].
    if (lastLine_[*index] != 0) line = &lines_[lastLine_[*index] - 1];
  } else if (const auto found =
                 std::ranges::find(lines_.rbegin(), lines_.rend(), key.id, &Line::id);
             found != lines_.rend()) {
    line = &*found;
  }
  if (!line || line->count == 0) return {};
  if (key.undefinedIsAbsent && !pool_[line->first].isDefined()) return {};
  // The span points into pool_, so a later set or clear can invalidate it.
  return std::span(pool_).subspan(line->first, line->count);
}

std::optional<int> vxParams::findAmount(ParamKey key) const {
  const auto list = values(key);
  // Only a float needs the clamping below; ints and undefined values follow findInt.
  if (list.empty() || !list.front().isFloat()) return findInt(key);
  const float amount = list.front().toFloat();
  return std::isnan(amount) ? 0 : clampToInt(amount);
}

void vxParams::set(ParamKey key, std::span<const vxParam> components) {
  lines_.push_back(
      {key.id, static_cast<uint32_t>(pool_.size()), static_cast<uint32_t>(components.size())});
  pool_.insert(pool_.end(), components.begin(), components.end());
  if (const auto index = indexOf(key.id)) {
    // Taken after the push_back, so the size is already 1 + the new line's place.
    lastLine_[*index] = static_cast<uint32_t>(lines_.size());
  }
}

void vxParams::clear() {
  // Resets only the entries in use, and must run before lines_ is emptied.
  for (const Line& line : lines_) {
    if (const auto index = indexOf(line.id)) lastLine_[*index] = 0;
  }
  lines_.clear();
  pool_.clear();
}
