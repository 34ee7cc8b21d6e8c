#pragma once

#include <array>
#include <cstddef>
#include <optional>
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

  /// The helpers, projectiles or explods whose room is side 0's or 1's: listed or pending, and
  /// finished or not, until `dropFinished`. Of any other kind, none.
  size_t heldBy(int side, MicroTaskKind kind) const;
  /// The side whose room a helper, projectile or explod takes; none for any other kind.
  static std::optional<int> sideOf(const sMicroTask_Base& object);

  // In the order of joining, with those that have finished in this frame.
  std::vector<gmChara*> fighters;
  std::vector<gmChara*> helpers;

  // By their root.
  ObjectGroups<gmChara> familyHelpers;
  ObjectGroups<gmProjectile> familyProjectiles;
  ObjectGroups<Explod> familyExplods;
  /// By the character that made them, and without the engine's own.
  ObjectGroups<Explod> ownExplods;
  /// By their root, those of `familyExplods` that go when a member of the family is hit. A crowd
  /// lands many hits in a frame, and each would otherwise look through all of the family's explods.
  ObjectGroups<Explod> explodsGoneOnHit;

 private:
  /// Helpers, projectiles and explods, by side.
  using Tally = std::array<std::array<size_t, 3>, 2>;
  /// The place in a `Tally` of an object's side and kind; none for the kinds that have no bound.
  static size_t* placeIn(Tally& tally, const sMicroTask_Base& object);

  // A frame in which nothing finished leaves every list as it was, and a crowd of helpers would
  // pay for looking through them all.
  bool hasFinished_ = false;
  Tally held_{};
  /// Those of `held_` that have finished since the last `dropFinished`.
  Tally leaving_{};
};
