// Firing a projectile.

#include "chara/projectile.h"

#include <memory>
#include <utility>

#include "chara/chara.h"
#include "controllers/combat/placement.h"
#include "controllers/handlers.h"
#include "fight/fight_task.h"

namespace {

constexpr int kDefaultSprPriority = 3;
constexpr int kNoAction = -1;
constexpr int kNoTimeLimit = -1;

/// Only a character can anchor a projectile. With any other type it starts unturned at the origin.
void place(gmProjectile& projectile, const gmChara& creator) {
  const gmChara& reference = referenceOf(creator, projectile.posType);
  projectile.offsetFacing = static_cast<float>(reference.facing);
  if (!isCharacterAnchor(projectile.posType)) return;
  projectile.moveBeside(reference, projectile.offset);
  turnWith(projectile, reference);
}

/// The projectile keeps these, though it never makes the contact that they are about.
void readContactSettings(gmProjectile& projectile, const vxParams& params) {
  params.read(Param::ProjHitAnim, projectile.projHitAnim);
  params.read(Param::ProjCancelAnim, projectile.projCancelAnim);
  params.read(Param::ProjRemove, projectile.projRemove);
  projectile.remVel = params.vectorOr(Param::RemVelocity, {});
}

}  // namespace

// A projectile hits nobody, so a HitDef's parameters have no effect here.
int ctrlProjectile(vxEnv* env) {
  const vxParams& params = env->params;
  gmChara& self = *env->getSelf();
  gmGameTaskGame& fight = *getCurrentFight();
  if (!fight.hasRoomFor(TASK_PROJECTILE, self.playerIndex)) return kContinue;
  auto projectile = std::make_unique<gmProjectile>(&self);
  projectile->projId = params.valueOr(Param::ProjId, 0);
  projectile->projAnim = params.valueOr(Param::ProjAnim, 0);
  projectile->projRemAnim = params.valueOr(Param::ProjRemAnim, kNoAction);
  projectile->projRemoveTime = params.valueOr(Param::ProjRemoveTime, kNoTimeLimit);
  projectile->vel = params.vectorOr(Param::Velocity, {});
  projectile->accel = params.vectorOr(Param::Accel, {});
  projectile->velMul = params.vectorOr(Param::VelMul, {1, 1, 1});
  projectile->offset = params.vectorOr(Param::Offset, {0, 0, 1});
  projectile->posType = params.valueOr(Param::PosType, PosType::P1);
  params.read(Param::ProjScale, projectile->scaleX, projectile->scaleY);
  projectile->setPriority(
      drawPriorityOf(params.valueOr(Param::ProjSprPriority, kDefaultSprPriority)));
  readContactSettings(*projectile, params);
  place(*projectile, self);
  projectile->launch();

  // With the update that every new object gets, it has taken two steps when it is first drawn.
  projectile->update(0);
  fight.addObject(std::move(projectile));
  return kContinue;
}
