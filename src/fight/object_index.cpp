#include "fight/object_index.h"

#include <functional>
#include <utility>

#include "chara/chara.h"
#include "chara/explod.h"
#include "chara/projectile.h"

namespace {

/// Calls `visit(groups, head, id, object)` for each way in which `object` is filed.
template <typename Visit>
void forEachFiling(ObjectIndex& index, sMicroTask_Base& object, Visit visit) {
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
  }
}

}  // namespace

void ObjectIndex::add(sMicroTask_Base& object) {
  if (object.getKind() == TASK_PLAYER) fighters.push_back(static_cast<gmChara*>(&object));
  if (object.getKind() == TASK_HELPER) helpers.push_back(static_cast<gmChara*>(&object));
  if (object.isFinished()) {
    hasFinished_ = true;
    return;
  }

  forEachFiling(*this, object, [](auto& groups, auto head, int id, auto& member) {
    groups.add(head, id, member);
  });
  object.onFinish = [this, &object] {
    hasFinished_ = true;
    forEachFiling(*this, object,
                  [](auto& groups, auto head, int id, auto&) { groups.noteFinished(head, id); });
  };
}

void ObjectIndex::dropFinished() {
  if (!std::exchange(hasFinished_, false)) return;
  std::erase_if(fighters, std::mem_fn(&gmChara::isFinished));
  std::erase_if(helpers, std::mem_fn(&gmChara::isFinished));
  familyHelpers.dropFinished();
  familyProjectiles.dropFinished();
  familyExplods.dropFinished();
  ownExplods.dropFinished();
}
