// Making, steering and removing a script's own effects.

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "chara/chara.h"
#include "chara/explod.h"
#include "controllers/combat/placement.h"
#include "controllers/handlers.h"
#include "controllers/trans_blend.h"
#include "fight/fight_task.h"
#include "platform/console.h"

namespace {

constexpr int kSprPriorityLimit = 128;

/// What Explod and ModifyExplod read alike. A setting that is not given stays as it is.
void readSharedSettings(Explod& explod, const vxParams& params) {
  if (params.has(Param::Pos)) explod.bindOffset = params.vectorOr(Param::Pos, {0, 0, 1});
  params.read(ifDefined(Param::PosType), explod.bindType);
  params.read(ifDefined(Param::BindTime), explod.bindTime);
  explod.vel =
      params.vectorOr(params.has(Param::Velocity) ? Param::Velocity : Param::Vel, explod.vel);
  explod.accel = params.vectorOr(Param::Accel, explod.accel);
  params.read(Param::Scale, explod.scaleX, explod.scaleY);

  params.read(ifDefined(Param::OnTop), explod.onTop);
  const int sprPriority = params.valueOr(Param::SprPriority, sprPriorityOf(explod.getPriority()));
  explod.setPriority(drawPriorityOf(std::clamp(sprPriority, -kSprPriorityLimit, kSprPriorityLimit),
                                    explod.onTop ? kOnTopPriorityBand : kCharaPriorityBand));
}

void place(Explod& explod, const gmChara& creator) {
  const gmChara& reference = referenceOf(creator, explod.bindType);
  explod.offsetFacing = static_cast<float>(reference.facing);
  explod.moveToAnchor();
  if (isCharacterAnchor(explod.bindType) || explod.bindType == PosType::Back) {
    turnWith(explod, reference);
  }
}

void readLifetime(Explod& explod, const vxParams& params) {
  explod.removeTime = params.valueOr(ifDefined(Param::RemoveTime), Explod::kRemoveAtAnimEnd);
  explod.removeOnGetHit = params.valueOr(Param::RemoveOnGetHit, false);
  explod.ignoreHitPause = params.valueOr(ifDefined(Param::IgnoreHitPause), true);
  explod.superMove = params.valueOr(Param::SuperMove, false);
  explod.superMoveTime = params.valueOr(Param::SuperMoveTime, 0);
  explod.pauseMoveTime = params.valueOr(Param::PauseMoveTime, 0);
}

void readShadow(Explod& explod, const vxParams& params) {
  if (!params.has(Param::Shadow)) return;
  std::array<int, 3> colour{};
  // One value is the red alone, but a pair counts for nothing.
  if (params.values(Param::Shadow).size() != 2) params.read(Param::Shadow, colour);

  // A negative value asks for the creator's colour, of which black means no shadow.
  if (colour[0] < 0) {
    explod.castsShadow = explod.shadowColor != 0;
    return;
  }
  for (int& channel : colour) channel = std::clamp(channel, 0, kChannelMax);
  explod.shadowColor = packColour(colour[0], colour[1], colour[2]);
  explod.castsShadow = true;
}

/// `Default` draws opaque, like any code that names no blend.
void readTrans(Explod& explod, const vxParams& params) {
  params.read(ifDefined(Param::Trans), explod.trans);
  const TransBlend blend = findTransBlend(explod.trans, params).value_or(TransBlend{});
  explod.transMode = blend.mode;
  explod.transSource = blend.source;
  explod.transDest = blend.dest;
}

void modifyFacing(int& facing, const vxParams& params, Param key) {
  if (const auto value = params.findInt(key)) facing = std::clamp(*value, -1, 1);
}

}  // namespace

int ctrlExplod(vxEnv* env) {
  const vxParams& params = env->params;
  const auto action = params.findInt(Param::Anim);
  if (!action) {
    console::print("Explod animが定義されていません。\n");
    return kStopState;
  }

  gmChara& self = *env->getSelf();
  if (!hasRoomForExplod(self)) return kContinue;
  auto explod = std::make_unique<Explod>(&self);
  explod->play(*action);
  explod->id = params.valueOr(Param::Id, 0);
  explod->facing = params.valueOr(ifDefined(Param::Facing), 1);
  explod->vFacing = params.valueOr(ifDefined(Param::VFacing), 1);
  explod->setPriority(drawPriorityOf(0));
  readSharedSettings(*explod, params);
  readLifetime(*explod, params);
  readShadow(*explod, params);
  readTrans(*explod, params);

  place(*explod, self);
  explod->scatter(params.valueOr(Param::Random, 0), params.findInt(Param::Random, 1).value_or(0));
  addToFight(std::move(explod));
  return kContinue;
}

// Nothing is turned by a facing here, and a new offset shows only while the explod is bound.
int ctrlModifyExplod(vxEnv* env) {
  // The list keeps its capacity, so that steering an explod frame after frame allocates nothing.
  static std::vector<Explod*> explods;
  explods.clear();
  const vxParams& params = env->params;
  getCurrentFight()->collectExplods(*env->getSelf(), explods, params.valueOr(Param::Id, kAnyId));

  for (Explod* explod : explods) {
    readSharedSettings(*explod, params);
    modifyFacing(explod->facing, params, Param::Facing);
    modifyFacing(explod->vFacing, params, Param::VFacing);
  }
  return kContinue;
}

int ctrlRemoveExplod(vxEnv* env) {
  getCurrentFight()->removeObjects(RemoveSelector::OwnExplods, *env->getSelf(),
                                   env->params.valueOr(Param::Id, kAnyId));
  return kContinue;
}

// Whatever its name says, it sets the time until removal and leaves the bind alone.
int ctrlExplodBindTime(vxEnv* env) {
  const vxParams& params = env->params;
  getCurrentFight()->setExplodRemoveTime(
      *env->getSelf(), params.valueOr(ifDefined(Param::Id), kAnyId),
      params.valueOr(Param::Time, params.valueOr(Param::Value, 1)));
  return kContinue;
}
