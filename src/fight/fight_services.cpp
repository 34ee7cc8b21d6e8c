/*
 * Takes in and removes the objects that are spawned during a fight, replaces hit definitions and
 * hands out the shared resources. A new object is checked against its side's bound, indexed at
 * once and queued until the frame's merge. Removal only marks objects as finished; the sweep
 * deletes them later. `hitDefs` keeps the attacks alive, while a character merely refers to its
 * latest one.
 */
#include <cstddef>
#include <cstdint>
#include <utility>

#include "chara/chara.h"
#include "chara/explod.h"
#include "fight/fight_resources.h"
#include "fight/fight_task.h"

namespace {

/// Of the kinds that no side holds a tally of, any number.
constexpr size_t boundOf(MicroTaskKind kind) {
  switch (kind) {
    case TASK_HELPER: return gmGameTaskGame::kMaxHelpers;
    case TASK_PROJECTILE: return gmGameTaskGame::kMaxProjectiles;
    case TASK_EXPLOD: return gmGameTaskGame::kMaxExplods;
    default: return SIZE_MAX;
  }
}

template <typename T>
void finishListed(std::span<T* const> objects) {
  for (T* object : objects) {
    // A pending object has not had its first update. Skipping it means that a script which spawns
    // explod 5 and then removes explod 5 in one frame keeps the new one.
    if (!object->pending) object->finish();
  }
}

}  // namespace

bool gmGameTaskGame::addObject(std::unique_ptr<sMicroTask_Base> object) {
  const auto side = ObjectIndex::sideOf(*object);
  // An object that belongs to no side has no bound to meet. One that is refused is destroyed on
  // return, so a caller must not use a pointer it kept.
  if (side && !hasRoomFor(object->getKind(), *side)) return false;
  object->pending = true;
  // Indexed before it is merged, so that it counts against the bound in the very frame it is
  // spawned. The later move between lists leaves the object at its address.
  index_.add(*pendingTasks_.emplace_back(std::move(object)));
  return true;
}

bool gmGameTaskGame::addHelper(std::unique_ptr<gmChara> helper) {
  return addObject(std::move(helper));
}

bool gmGameTaskGame::hasRoomFor(MicroTaskKind kind, int side) const {
  return index_.heldBy(side, kind) < boundOf(kind);
}

void gmGameTaskGame::removeObjects(RemoveSelector selector, const gmChara& owner, int id) {
  if (selector == RemoveSelector::FamilyHelpers) {
    finishListed(index_.familyHelpers.members(owner.getRoot(), helperGroupId(id)));
  } else {
    finishListed(index_.ownExplods.members(&owner, id));
  }
}

void gmGameTaskGame::setExplodRemoveTime(const gmChara& chara, int id, int time) {
  for (Explod* explod : index_.familyExplods.members(chara.getRoot(), id)) {
    if (isAlive(explod)) explod->removeTime = time;
  }
}

// After the first hit of a frame the finished ones are still listed, so they are looked through
// again only while some are left to go.
void gmGameTaskGame::removeExplodsOnGetHit(const gmChara& chara) {
  const sMicroTask_Base* root = chara.getRoot();
  if (index_.explodsGoneOnHit.countLive(root, kAnyId) == 0) return;
  for (Explod* explod : index_.explodsGoneOnHit.members(root, kAnyId)) explod->finish();
}

// The earlier attack must be retired first: once `latestAttack` is overwritten, `retireHitDefs`
// can no longer reach it.
gmHitDef& gmGameTaskGame::addHitDef(gmChara& owner, const HitDefParams& params) {
  retireHitDefs(owner);
  const auto& attack = hitDefs.emplace_back(std::make_shared<gmHitDef>());
  static_cast<HitDefParams&>(*attack) = params;
  attack->owner = &owner;
  owner.latestAttack = attack;
  return *attack;
}

// Each of the character's earlier ones was retired when the next was added.
void gmGameTaskGame::retireHitDefs(const gmChara& owner) {
  // Only marks the attack, because scripts may get here while `resolveHits` is walking the list.
  // If that pass has already deleted the attack, `lock` gives null and nothing is left to do.
  if (const auto attack = owner.latestAttack.lock()) attack->retired = true;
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
