// Effects from the fight's common animations, which play once and which no script can steer.

#include <memory>
#include <utility>

#include "chara/chara.h"
#include "chara/explod.h"
#include "controllers/handlers.h"

namespace {

constexpr int kDustAction = 120;

/// Over the stage and under every character.
constexpr int kUnderPriority = sMicroTask_Base::kDefaultPriority;

std::unique_ptr<Explod> makeCommonEffect(gmChara& creator, int action, const sVECTOR& offset) {
  auto effect = makeSystemExplod(creator, offset);
  effect->useCommonEffects();
  effect->play(action);
  return effect;
}

}  // namespace

int ctrlGameMakeAnim(vxEnv* env) {
  gmChara& self = *env->getSelf();
  if (!hasRoomForExplod(self)) return kContinue;
  const vxParams& params = env->params;
  auto effect =
      makeCommonEffect(self, params.valueOr(Param::Value, 0), params.vectorOr(Param::Pos, {}));
  const int spread = params.valueOr(Param::Random, 0);
  effect->scatter(spread, spread);
  if (params.valueOr(Param::Under, false)) effect->setPriority(kUnderPriority);
  addToFight(std::move(effect));
  return kContinue;
}

// With room for one puff, the second is left out.
int ctrlMakeDust(vxEnv* env) {
  gmChara& self = *env->getSelf();
  if (!hasRoomForExplod(self)) return kContinue;
  sVECTOR offset = env->params.vectorOr(Param::Pos, {});
  addToFight(makeCommonEffect(self, kDustAction, offset));
  if (env->params.read(Param::Pos2, offset.x, offset.y)) {
    addToFight(makeCommonEffect(self, kDustAction, offset));
  }
  return kContinue;
}
