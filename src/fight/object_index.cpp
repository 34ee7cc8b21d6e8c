/*
 * Keeps the fight's objects in lists, in groups by head and id, and in tallies by side and kind.
 * `add` enters an object and hooks its `onFinish`, which only lowers the live counts and notes
 * that it is leaving. The pointers stay in place until `dropFinished` clears them out in one pass,
 * so lists do not shift while a frame walks through them.
 */
#include "fight/object_index.h"

#include <functional>
#include <optional>
#include <utility>

#include "chara/chara.h"
#include "chara/explod.h"
#include "chara/projectile.h"

namespace {

/// Calls `visit(groups, head, id, object)` for each way in which `object` is filed.
template <typename Visit>
void forEachFiling(ObjectIndex& index, sMicroTask_Base& object, Visit visit) {
  // Runs once when the object is added and again when it finishes. Root, id, owner and
  // `removeOnGetHit` must be the same both times, or the wrong group's live count is lowered.
  const sMicroTask_Base* root = object.getRoot();
  if (object.getKind() == TASK_HELPER) {
    auto& helper = static_cast<gmChara&>(object);
    visit(index.familyHelpers, root, helperGroupId(helper.id), helper);
  } else if (object.getKind() == TASK_PROJECTILE) {
    auto& projectile = static_cast<gmProjectile&>(object);
    visit(index.familyProjectiles, root, projectile.projId, projectile);
  } else if (object.getKind() == TASK_EXPLOD) {
    auto& explod = static_cast<Explod&>(object);
    visit(index.familyExplods, root, explod.id, explod);
    if (explod.id != SYSTEM_EXPLOD_ID) {
      visit(index.ownExplods, explod.getOwner(), explod.id, explod);
    }
    // Filed under `kAnyId` alone, so this group can be asked for by root but not by id.
    if (explod.removeOnGetHit) visit(index.explodsGoneOnHit, root, kAnyId, explod);
  }
}

/// The place in a tally of a kind that sides hold a bounded number of.
std::optional<size_t> tallySlotOf(MicroTaskKind kind) {
  if (kind != TASK_HELPER && kind != TASK_PROJECTILE && kind != TASK_EXPLOD) return std::nullopt;
  // Gives 0 to 2 only as long as the three kinds are neighbours in the enumeration with
  // `TASK_HELPER` first.
  return kind - TASK_HELPER;
}

}  // namespace

std::optional<int> ObjectIndex::sideOf(const sMicroTask_Base& object) {
  if (!tallySlotOf(object.getKind())) return std::nullopt;
  if (object.getKind() == TASK_HELPER) return static_cast<const gmChara&>(object).playerIndex;
  return static_cast<const SpawnedAnimation&>(object).side;
}

size_t* ObjectIndex::placeIn(Tally& tally, const sMicroTask_Base& object) {
  const auto side = sideOf(object);
  if (!side) return nullptr;
  // `at` throws for a side other than 0 or 1.
  return &tally.at(static_cast<size_t>(*side)).at(*tallySlotOf(object.getKind()));
}

size_t ObjectIndex::heldBy(int side, MicroTaskKind kind) const {
  const auto slot = tallySlotOf(kind);
  return slot ? held_.at(static_cast<size_t>(side)).at(*slot) : 0;
}

void ObjectIndex::add(sMicroTask_Base& object) {
  if (object.getKind() == TASK_PLAYER) fighters.push_back(static_cast<gmChara*>(&object));
  if (object.getKind() == TASK_HELPER) helpers.push_back(static_cast<gmChara*>(&object));
  if (size_t* const held = placeIn(held_, object)) ++*held;
  // An object that is already finished takes up room until the next `dropFinished` but joins no
  // group, as its `onFinish` would not come to lower the live count.
  if (object.isFinished()) {
    if (size_t* const leaving = placeIn(leaving_, object)) ++*leaving;
    hasFinished_ = true;
    return;
  }

  forEachFiling(*this, object, [](auto& groups, auto head, int id, auto& member) {
    groups.add(head, id, member);
  });
  // Must run only once per object, since each run lowers the live counts and raises `leaving_`.
  object.onFinish = [this, &object] {
    hasFinished_ = true;
    if (size_t* const leaving = placeIn(leaving_, object)) ++*leaving;
    forEachFiling(*this, object,
                  [](auto& groups, auto head, int id, auto&) { groups.noteFinished(head, id); });
  };
}

void ObjectIndex::dropFinished() {
  if (!std::exchange(hasFinished_, false)) return;
  for (size_t side = 0; side < held_.size(); ++side) {
    for (size_t kind = 0; kind < held_[side].size(); ++kind) {
      // With 5 held and 2 leaving, 3 remain. Until now `heldBy` still answered 5.
      held_[side][kind] -= leaving_[side][kind];
    }
  }
  leaving_ = {};
  std::erase_if(fighters, std::mem_fn(&gmChara::isFinished));
  std::erase_if(helpers, std::mem_fn(&gmChara::isFinished));
  // The groups ask their heads as well as their members whether they have finished, so finished
  // roots and owners must still exist here.
  familyHelpers.dropFinished();
  familyProjectiles.dropFinished();
  familyExplods.dropFinished();
  ownExplods.dropFinished();
  explodsGoneOnHit.dropFinished();
}
