#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <unordered_map>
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
      Group& group = groups_[key];
      group.members.push_back(&object);
      ++group.liveCount;
    });
  }

  void noteFinished(const sMicroTask_Base* head, int id) {
    forGroupsOf(head, id, [&](const Key& key) { --groups_.at(key).liveCount; });
  }

  int countLive(const sMicroTask_Base* head, int id) const { return find(head, id).liveCount; }

  /// Oldest first, with those that have finished in this frame.
  std::span<T* const> members(const sMicroTask_Base* head, int id) const {
    return find(head, id).members;
  }

  /// To be called before the finished objects are deleted. A finished head's groups go with it,
  /// since another character may be given its address.
  void dropFinished() {
    for (auto& [key, group] : groups_) {
      if (std::ssize(group.members) == group.liveCount) continue;
      std::erase_if(group.members, [](const T* object) { return object->isFinished(); });
    }
    std::erase_if(groups_, [](const auto& entry) {
      const auto& [key, group] = entry;
      return group.members.empty() || key.first->isFinished();
    });
  }

 private:
  /// A head and an id.
  using Key = std::pair<const sMicroTask_Base*, int>;

  struct KeyHash {
    size_t operator()(const Key& key) const {
      return std::hash<const sMicroTask_Base*>{}(key.first) * 31 + std::hash<int>{}(key.second);
    }
  };

  struct Group {
    std::vector<T*> members;
    int liveCount = 0;
  };

  /// An object whose head has been deleted is in no group.
  template <typename Visit>
  static void forGroupsOf(const sMicroTask_Base* head, int id, Visit visit) {
    if (!head) return;
    visit({head, kAnyId});
    if (id != kAnyId) visit({head, id});
  }

  const Group& find(const sMicroTask_Base* head, int id) const {
    static const Group kNone;
    const auto found = groups_.find({head, id});
    return found != groups_.end() ? found->second : kNone;
  }

  // Hashed rather than sorted: a swarm of helpers asks for its groups in every frame, and a walk
  // down a tree of a thousand nodes would cost a cache miss a level.
  std::unordered_map<Key, Group, KeyHash> groups_;
};
