#include <utility>

#include "fight/fight_resources.h"
#include "fight/fight_task.h"
#include "fight/object_filters.h"

namespace {

bool isSelected(const sMicroTask_Base& object, RemoveSelector selector, const gmChara& owner,
                int id) {
  if (selector == RemoveSelector::FamilyHelpers) {
    return object.getKind() == TASK_HELPER &&
           isFamilyHelper(static_cast<const gmChara&>(object), owner, id);
  }
  return object.getKind() == TASK_EXPLOD &&
         isOwnExplod(static_cast<const Explod&>(object), owner, id);
}

}  // namespace

void gmGameTaskGame::addObject(std::unique_ptr<sMicroTask_Base> object) {
  index_.add(*pendingTasks_.emplace_back(std::move(object)));
}

void gmGameTaskGame::addHelper(std::unique_ptr<gmChara> helper) {
  if (hasRoomForHelper()) addObject(std::move(helper));
}

void gmGameTaskGame::removeObjects(RemoveSelector selector, const gmChara& owner, int id) {
  for (const auto& object : microTasks_) {
    if (isSelected(*object, selector, owner, id)) object->finished = true;
  }
}

void gmGameTaskGame::setExplodRemoveTime(const gmChara& chara, int id, int time) {
  for (Explod* explod : index_.explods) {
    if (matchesId(id, explod->id) && isInFamily(*explod, chara)) explod->removeTime = time;
  }
}

void gmGameTaskGame::removeExplodsOnGetHit(const gmChara& chara) {
  for (Explod* explod : index_.explods) {
    if (explod->removeOnGetHit && isInFamily(*explod, chara)) explod->finished = true;
  }
}

void gmGameTaskGame::retireHitDefs(const gmChara& owner) {
  for (const auto& attack : hitDefs) {
    if (attack->owner.get() == &owner) attack->retired = true;
  }
}

gmSoundArchive* gmGameTaskGame::getCommonSounds() const {
  return fightResources_ ? &fightResources_->commonSounds : nullptr;
}

gmSpriteArchive* gmGameTaskGame::getFightFxSprites() const {
  return fightResources_ ? &fightResources_->fightFxSprites : nullptr;
}

gmAir* gmGameTaskGame::getFightFxAnims() const {
  return fightResources_ ? &fightResources_->fightFxAnims : nullptr;
}
