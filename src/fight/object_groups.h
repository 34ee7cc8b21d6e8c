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
    forGroupsOf(head, id, [&](const Key& key) { --slots_[findSlot(key)].group.liveCount; });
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
    for (Slot& slot : slots_) {
      if (!slot.used) continue;
      Group& group = slot.group;
      if (std::ssize(group.members) != group.liveCount) {
        std::erase_if(group.members, [](const T* object) { return object->isFinished(); });
      }
      if (group.members.empty() || slot.key.first->isFinished()) {
        slot.used = false;
        emptied = true;
      }
    }
    if (emptied) refile();
  }

 private:
  /// A head and an id.
  using Key = std::pair<const sMicroTask_Base*, int>;

  struct Group {
    std::vector<T*> members;
    int liveCount = 0;
  };

  // The groups lie in one open table rather than in nodes of their own: a swarm of helpers asks
  // for its groups in every frame, and each node on the way would be another cache miss.
  struct Slot {
    Key key{};
    Group group;
    bool used = false;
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
    return static_cast<size_t>(mixed >> (64 - std::countr_zero(slots_.size())));
  }

  /// The slot of `key`, or the free one at which it would go. The table is never full.
  size_t findSlot(const Key& key) const {
    const size_t mask = slots_.size() - 1;
    size_t index = startOf(key);
    while (slots_[index].used && slots_[index].key != key) index = (index + 1) & mask;
    return index;
  }

  const Group& find(const sMicroTask_Base* head, int id) const {
    static const Group kNone;
    if (slots_.empty()) return kNone;
    const Slot& slot = slots_[findSlot({head, id})];
    return slot.used ? slot.group : kNone;
  }

  Group& findOrAdd(const Key& key) {
    // At most half full, so that a search ends soon.
    if ((usedCount_ + 1) * 2 > slots_.size()) grow();
    Slot& slot = slots_[findSlot(key)];
    if (!slot.used) {
      slot = {.key = key, .group = {}, .used = true};
      ++usedCount_;
    }
    return slot.group;
  }

  void grow() {
    std::vector<Slot> old = std::exchange(slots_, {});
    slots_.resize(old.empty() ? kFirstSlots : old.size() * 2);
    usedCount_ = 0;
    for (Slot& slot : old) {
      if (slot.used) place(std::move(slot));
    }
  }

  /// Files the groups that are left again, since a search stops at the first free slot.
  void refile() {
    for (Slot& slot : slots_) {
      if (slot.used) spare_.push_back(std::move(slot));
      slot = {};
    }
    usedCount_ = 0;
    for (Slot& slot : spare_) place(std::move(slot));
    spare_.clear();
  }

  void place(Slot&& slot) {
    slots_[findSlot(slot.key)] = std::move(slot);
    ++usedCount_;
  }

  std::vector<Slot> slots_;
  size_t usedCount_ = 0;
  /// Where `refile` keeps the groups for a moment; it keeps its capacity.
  std::vector<Slot> spare_;
};
