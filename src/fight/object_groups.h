#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "core/micro_task.h"

/// The id that matches every explod, projectile, target or helper.
constexpr int kAnyId = -1;

/// Objects filed by a character, their head, and by their id, so that a script that asks for some
/// does not pay for the rest. Each object is in the group of its own id and in that of `kAnyId`.
template <typename T>
class ObjectGroups {
 public:
  /// `object` must be live, and `noteFinished` be told when it no longer is.
  void add(const sMicroTask_Base* head, int id, T& object) {
    forGroupsOf(head, id, [&](const Key& key) {
      Group& group = findOrAdd(key);
      group.members.push_back(&object);
      ++group.liveCount;
    });
  }

  void noteFinished(const sMicroTask_Base* head, int id) {
    forGroupsOf(head, id, [&](const Key& key) { --groups_[findSlot(key)].liveCount; });
  }

  int countLive(const sMicroTask_Base* head, int id) const { return find(head, id).liveCount; }

  /// Oldest first, with those that have finished in this frame.
  std::span<T* const> members(const sMicroTask_Base* head, int id) const {
    return find(head, id).members;
  }

  /// To be called before the finished objects are deleted. A finished head's groups go with it,
  /// since another character may be given its address.
  void dropFinished() {
    bool emptied = false;
    for (size_t index = 0; index < keys_.size(); ++index) {
      if (!isUsed(index)) continue;
      Group& group = groups_[index];
      if (std::ssize(group.members) != group.liveCount) {
        std::erase_if(group.members, [](const T* object) { return object->isFinished(); });
      }
      if (group.members.empty() || keys_[index].first->isFinished()) {
        keys_[index] = kFree;
        emptied = true;
      }
    }
    if (emptied) refile(keys_.size());
  }

 private:
  /// A head and an id.
  using Key = std::pair<const sMicroTask_Base*, int>;
  /// A free slot has no head, since an object without one is in no group.
  static constexpr Key kFree{};

  struct Group {
    std::vector<T*> members;
    int liveCount = 0;
  };

  // The groups lie in one open table rather than in nodes of their own: a swarm of helpers asks
  // for its groups in every frame, and each node on the way would be another cache miss. For the
  // same reason the keys lie apart from the groups, four to a line, and a search reads only them.
  struct Slot {
    Key key;
    Group group;
  };

  static constexpr size_t kFirstSlots = 16;

  /// An object whose head has been deleted is in no group.
  template <typename Visit>
  static void forGroupsOf(const sMicroTask_Base* head, int id, Visit visit) {
    if (!head) return;
    visit({head, kAnyId});
    if (id != kAnyId) visit({head, id});
  }

  size_t startOf(const Key& key) const {
    constexpr uint64_t kSpread = 0x9e3779b97f4a7c15U;
    const uint64_t mixed =
        (reinterpret_cast<uintptr_t>(key.first) ^ (static_cast<uint64_t>(key.second) * kSpread)) *
        kSpread;
    return static_cast<size_t>(mixed >> (64 - std::countr_zero(keys_.size())));
  }

  bool isUsed(size_t index) const { return keys_[index] != kFree; }

  /// The slot of `key`, or the free one at which it would go. The table is never full.
  size_t findSlot(const Key& key) const {
    const size_t mask = keys_.size() - 1;
    size_t index = startOf(key);
    while (isUsed(index) && keys_[index] != key) index = (index + 1) & mask;
    return index;
  }

  const Group& find(const sMicroTask_Base* head, int id) const {
    static const Group kNone;
    if (keys_.empty()) return kNone;
    const size_t index = findSlot({head, id});
    return isUsed(index) ? groups_[index] : kNone;
  }

  Group& findOrAdd(const Key& key) {
    // At most half full, so that a search ends soon.
    if ((usedCount_ + 1) * 2 > keys_.size()) grow();
    const size_t index = findSlot(key);
    if (!isUsed(index)) {
      keys_[index] = key;
      groups_[index] = {};
      ++usedCount_;
    }
    return groups_[index];
  }

  void grow() { refile(keys_.empty() ? kFirstSlots : keys_.size() * 2); }

  /// Files the groups that are left again in `size` slots, since a search stops at the first free
  /// slot.
  void refile(size_t size) {
    for (size_t index = 0; index < keys_.size(); ++index) {
      if (!isUsed(index)) continue;
      spare_.push_back({.key = keys_[index], .group = std::move(groups_[index])});
    }
    keys_.assign(size, kFree);
    groups_.assign(size, Group{});
    usedCount_ = 0;
    for (Slot& slot : spare_) {
      const size_t index = findSlot(slot.key);
      keys_[index] = slot.key;
      groups_[index] = std::move(slot.group);
      ++usedCount_;
    }
    spare_.clear();
  }

  std::vector<Key> keys_;
  /// Beside `keys_`; a free slot's group means nothing.
  std::vector<Group> groups_;
  size_t usedCount_ = 0;
  /// Where `refile` keeps the groups for a moment; it keeps its capacity.
  std::vector<Slot> spare_;
};
