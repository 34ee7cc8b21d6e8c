// Spawning a helper: a second character that runs its parent's script.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "chara/chara.h"
#include "controllers/combat/placement.h"
#include "controllers/handlers.h"
#include "fight/fight_task.h"
#include "graphics/screen.h"
#include "stage/camera.h"

namespace {

/// A name this long is handed down as it is. A chain of helpers that each spawn the next can be
/// endless, and every generation would add to it.
constexpr size_t kFullNameLength = 1024;

constexpr std::pair<Param, float gmChara::*> kSizes[] = {
    {Param::SizeGroundBack, &gmChara::groundBack},
    {Param::SizeGroundFront, &gmChara::groundFront},
    {Param::SizeAirBack, &gmChara::airBack},
    {Param::SizeAirFront, &gmChara::airFront},
    {Param::SizeShadowOffset, &gmChara::shadowOffset},
};

/// The point that lies `ahead` of `x`, in the direction in which offsets from it count too.
struct Anchor {
  float x;
  int ahead;
  int facing;
};

/// Unlike an explod's, a helper's offset from the front edge is mirrored too.
std::optional<Anchor> findAnchor(PosType type, const gmChara& reference) {
  const float centre = getCamera().x;
  switch (type) {
    case PosType::P1:
    case PosType::P2: return Anchor{reference.pos.x, 0, reference.facing};
    case PosType::Front: return Anchor{centre, kScreenCentreX, reference.facing};
    case PosType::Back: return Anchor{centre, -kScreenCentreX, reference.facing};
    case PosType::Left: return Anchor{centre, -kScreenCentreX, 1};
    case PosType::Right: return Anchor{centre, kScreenCentreX, 1};
    default: return std::nullopt;
  }
}

/// Offsets are whole numbers, and y is measured from a character whatever the anchor.
void place(gmChara& helper, const gmChara& parent, const vxParams& params) {
  const PosType type = params.valueOr(ifDefined(Param::PosType), PosType::P1);
  const gmChara& reference = referenceOf(parent, type);
  const auto anchor = findAnchor(type, reference);
  if (!anchor) return;

  int x = 0;
  int y = 0;
  params.read(Param::Pos, x, y);
  helper.pos.x = anchor->x + static_cast<float>((int64_t{x} + anchor->ahead) * anchor->facing);
  helper.pos.y = reference.pos.y + static_cast<float>(y);
  helper.facing = wrapMul(params.valueOr(ifDefined(Param::Facing), 1), anchor->facing);
}

void overrideSizes(gmChara& helper, const vxParams& params) {
  for (const auto& [key, size] : kSizes) {
    if (const auto value = params.findInt(ifDefined(key))) {
      helper.*size = static_cast<float>(*value);
    }
  }
}

std::string readName(const vxEnv* env) {
  if (const auto index = env->params.findInt(Param::Name)) {
    return std::string(env->getString(*index));
  }
  const std::string& parentName = env->getSelf()->name;
  return parentName.size() < kFullNameLength ? parentName + "'s helper" : parentName;
}

}  // namespace

// `helpertype`, `ownpal` and the sizes that are not in `kSizes` have no effect.
int ctrlHelper(vxEnv* env) {
  gmGameTaskGame& fight = *getCurrentFight();
  gmChara& parent = *env->getSelf();
  if (!fight.hasRoomFor(TASK_HELPER, parent.playerIndex)) return kContinue;

  const vxParams& params = env->params;
  auto helper = parent.createHelper();
  helper->name = readName(env);
  helper->id = params.valueOr(Param::Id, 0);
  helper->requestedStateNo = params.valueOr(Param::StateNo, 0);
  helper->keyCtrl = params.valueOr(Param::KeyCtrl, false);
  helper->superMoveTime = params.valueOr(Param::SuperMoveTime, 0);
  helper->pauseMoveTime = params.valueOr(Param::PauseMoveTime, 0);
  place(*helper, parent, params);
  overrideSizes(*helper, params);
  fight.addHelper(std::move(helper));
  return kContinue;
}
