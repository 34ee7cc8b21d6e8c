// Tying the character to its parent, its root or a target.

#include <algorithm>

#include "chara/chara.h"
#include "controllers/handlers.h"
#include "fight/fight_task.h"

namespace {

int readBindTime(const vxParams& params) { return params.valueOr(ifDefined(Param::Time), 1); }

/// Without a live partner, an earlier bind goes on.
int bindHelperTo(gmChara* partner, const vxEnv* env) {
  gmChara& self = *env->getSelf();
  if (!self.isHelper() || !gmGameTaskGame::isAlive(partner)) return kContinue;
  const vxParams& params = env->params;
  self.bindTo(partner, readBindTime(params), params.vectorOr(Param::Pos, {0, 0, 1}),
              std::clamp(params.valueOr(Param::Facing, gmChara::kKeepFacing), -1, 1));
  return kContinue;
}

/// The bind multiplies x by the facing once more, so a body point ends up not mirrored at all.
sVECTOR bodyPointOffset(const gmChara& body, BindPoint point) {
  const auto at = [&](ConstantSlot x, ConstantSlot y) {
    return sVECTOR{body.forward(body.getConstFloat(x)), body.getConstFloat(y)};
  };
  switch (point) {
    case BindPoint::Mid: return at(ConstantSlot::SizeMidPosX, ConstantSlot::SizeMidPosY);
    case BindPoint::Head: return at(ConstantSlot::SizeHeadPosX, ConstantSlot::SizeHeadPosY);
    default: return {};
  }
}

}  // namespace

int ctrlBindToParent(vxEnv* env) { return bindHelperTo(env->getSelf()->getParent(), env); }

int ctrlBindToRoot(vxEnv* env) { return bindHelperTo(env->getSelf()->getRootChara(), env); }

int ctrlBindToTarget(vxEnv* env) {
  const vxParams& params = env->params;
  gmChara& self = *env->getSelf();
  gmChara* target =
      getCurrentFight()->findTarget(self, params.valueOr(ifDefined(Param::Id), kAnyId));
  if (!target) return kContinue;

  sVECTOR offset{0, 0, 1};
  BindPoint point = BindPoint::Foot;
  params.read(Param::Pos, offset.x, offset.y, point);
  self.bindTo(target, readBindTime(params), vecAdd(offset, bodyPointOffset(*target, point)),
              gmChara::kKeepFacing);
  return kContinue;
}
