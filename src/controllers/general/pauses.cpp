// The two ways to freeze the fight, which holds the pause and counts it down.

#include <algorithm>
#include <utility>

#include "chara/chara.h"
#include "chara/explod.h"
#include "controllers/handlers.h"
#include "fight/fight_task.h"
#include "graphics/sound_archive.h"

namespace {

constexpr int kDefaultSuperPauseTime = 30;
/// An action of the common effects.
constexpr int kDefaultSuperPauseAction = 30;

void showSuperPauseEffect(gmChara& self, const vxParams& params) {
  int action = kDefaultSuperPauseAction;
  ResourceSource source = ResourceSource::Common;
  params.read(Param::Anim, action, source);
  // A script can ask for no effect with a negative action. Both tests come before the explod is
  // made, so nothing has to be undone.
  if (action < 0 || !hasRoomForExplod(self)) return;

  auto effect = makeSystemExplod(self, params.vectorOr(Param::Pos, {}));
  // Every source but the character's own means the common effects, the same split that
  // `playSuperPauseSound` makes.
  if (source != ResourceSource::Own) effect->useCommonEffects();
  effect->play(action);
  // The effect is set up completely before this, as the pointer is given away here and must not be
  // used afterwards.
  addToFight(std::move(effect));
}

void playSuperPauseSound(const gmChara& self, const vxParams& params) {
  // The group stays at -1 if the script names no sound, and the test below then keeps the pause
  // silent. There is no default sound, whereas the effect has a default action.
  int group = -1;
  ResourceSource source = ResourceSource::Common;
  int number = 0;
  params.read(Param::Sound, group, source, number);
  if (group < 0) return;

  // Either archive may be null, which is why the pointer is tested before playing.
  const gmSoundArchive* archive =
      source == ResourceSource::Own ? self.soundArchive : getCurrentFight()->getCommonSounds();
  if (archive) archive->play(kSystemChannelGroup, group, number);
}

}  // namespace

int ctrlPause(vxEnv* env) {
  gmChara& self = *env->getSelf();
  const vxParams& params = env->params;

  const auto time = params.findInt(Param::Time);
  const int moveTime = params.valueOr(Param::MoveTime, 0);
  const bool pauseBackground = params.valueOr(Param::PauseBG, true);
  // The character cannot be given more time to move than the pause lasts: a `movetime` of 50 in a
  // pause of 20 becomes 20. SuperPause makes no such cut.
  self.pauseMoveTime = time ? std::min(moveTime, *time) : moveTime;
  self.stepInPause = false;
  getCurrentFight()->setPause(self, PauseKind::Pause, time.value_or(0), pauseBackground);
  return kContinue;
}

// `darken` and `p2defmul` have no effect.
int ctrlSuperPause(vxEnv* env) {
  gmChara& self = *env->getSelf();
  const vxParams& params = env->params;
  showSuperPauseEffect(self, params);
  playSuperPauseSound(self, params);

  // Unlike PowerAdd, this may leave the power below 0 or above its maximum.
  self.power = saturatingAdd(self.power, params.findAmount(Param::PowerAdd).value_or(0));
  // Unhittable unless the script says otherwise; an undefined value counts as no value.
  self.superPauseUnhittable = params.valueOr(ifDefined(Param::Unhittable), true);
  self.superMoveTime = params.valueOr(Param::MoveTime, 0);
  self.stepInPause = false;
  // A missing or undefined time gives the default length here, where Pause would pass on 0.
  const int time = params.valueOr(ifDefined(Param::Time), kDefaultSuperPauseTime);
  getCurrentFight()->setPause(self, PauseKind::SuperPause, time, /*pauseBackground=*/true);
  return kContinue;
}
