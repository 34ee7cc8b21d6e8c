#include "fight/object_index.h"

#include "chara/chara.h"
#include "chara/explod.h"
#include "chara/projectile.h"

void ObjectIndex::add(sMicroTask_Base& object) {
  switch (object.getKind()) {
    case TASK_GENERIC: return;
    case TASK_PLAYER: return fighters.push_back(static_cast<gmChara*>(&object));
    case TASK_HELPER: return helpers.push_back(static_cast<gmChara*>(&object));
    case TASK_PROJECTILE: return projectiles.push_back(static_cast<gmProjectile*>(&object));
    case TASK_EXPLOD: return explods.push_back(static_cast<Explod*>(&object));
  }
}

void ObjectIndex::dropFinished() {
  const auto isFinished = [](const sMicroTask_Base* object) { return object->finished; };
  std::erase_if(fighters, isFinished);
  std::erase_if(helpers, isFinished);
  std::erase_if(explods, isFinished);
  std::erase_if(projectiles, isFinished);
}
