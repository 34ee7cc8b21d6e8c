#pragma once

#include <vector>

#include "fight/object_groups.h"

class Explod;
class gmChara;
class gmProjectile;

/// Among helpers, every id below 1 is as good as `kAnyId`.
constexpr int helperGroupId(int id) { return id < 1 ? kAnyId : id; }

/// The listed and the pending objects of a fight, filed the ways in which they are asked for. An
/// object keeps the id with which it was added.
struct ObjectIndex {
  /// The index must stay where it is for as long as `object` can finish.
  void add(sMicroTask_Base& object);
  /// To be called before the finished objects are deleted.
  void dropFinished();
  /// Whether any object has finished since the last `dropFinished`.
  bool hasFinished() const { return hasFinished_; }

  // In the order of joining, with those that have finished in this frame.
  std::vector<gmChara*> fighters;
  std::vector<gmChara*> helpers;

  // By their root.
  ObjectGroups<gmChara> familyHelpers;
  ObjectGroups<gmProjectile> familyProjectiles;
  ObjectGroups<Explod> familyExplods;
  /// By the character that made them, and without the engine's own.
  ObjectGroups<Explod> ownExplods;

 private:
  // A frame in which nothing finished leaves every list as it was, and a crowd of helpers would
  // pay for looking through them all.
  bool hasFinished_ = false;
};
