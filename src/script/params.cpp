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

std::span<const vxParam> vxParams::values(ParamKey key) const {
  const auto line = std::ranges::find(lines_.rbegin(), lines_.rend(), key.id, &Line::id);
  if (line == lines_.rend() || line->count == 0) return {};
  if (key.undefinedIsAbsent && !pool_[line->first].isDefined()) return {};
  return std::span(pool_).subspan(line->first, line->count);
}

std::optional<int> vxParams::findAmount(ParamKey key) const {
  const auto list = values(key);
  if (list.empty() || !list.front().isFloat()) return findInt(key);
  const float amount = list.front().toFloat();
  return std::isnan(amount) ? 0 : clampToInt(amount);
}

void vxParams::set(ParamKey key, std::span<const vxParam> components) {
  lines_.push_back(
      {key.id, static_cast<uint32_t>(pool_.size()), static_cast<uint32_t>(components.size())});
  pool_.insert(pool_.end(), components.begin(), components.end());
}

void vxParams::clear() {
  lines_.clear();
  pool_.clear();
}
