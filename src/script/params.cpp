#include "script/params.h"

#include <algorithm>
#include <cmath>

namespace {

// Room for an elaborate HitDef, so that a controller does not allocate when it first fires.
constexpr size_t kReservedLines = 64;
constexpr size_t kReservedValues = 2 * kReservedLines;

}  // namespace

vxParams::vxParams() {
  ids_.reserve(kReservedLines);
  slices_.reserve(kReservedLines);
  pool_.reserve(kReservedValues);
}

std::span<const vxParam> vxParams::values(ParamKey key) const {
  const auto id = std::ranges::lower_bound(ids_, key.id);
  if (id == ids_.end() || *id != key.id) return {};
  const Slice slice = *(slices_.begin() + (id - ids_.begin()));
  if (key.undefinedIsAbsent && !pool_[slice.first].isDefined()) return {};
  return std::span(pool_).subspan(slice.first, slice.count);
}

std::optional<int> vxParams::findAmount(ParamKey key) const {
  const auto list = values(key);
  if (list.empty() || !list.front().isFloat()) return findInt(key);
  const float amount = list.front().toFloat();
  return std::isnan(amount) ? 0 : clampToInt(amount);
}

void vxParams::set(ParamKey key, std::span<const vxParam> components) {
  auto id = std::ranges::lower_bound(ids_, key.id);
  auto slice = slices_.begin() + (id - ids_.begin());
  if (id != ids_.end() && *id == key.id) {
    id = ids_.erase(id);
    slice = slices_.erase(slice);
  }
  if (components.empty()) return;

  ids_.insert(id, key.id);
  slices_.insert(slice,
                 {static_cast<uint32_t>(pool_.size()), static_cast<uint32_t>(components.size())});
  pool_.insert(pool_.end(), components.begin(), components.end());
}

void vxParams::clear() {
  ids_.clear();
  slices_.clear();
  pool_.clear();
}
