// Playing, placing and stopping sounds. A script's channels count within its side's mixer group.

#include <algorithm>
#include <cmath>
#include <optional>

#include "chara/chara.h"
#include "controllers/handlers.h"
#include "fight/fight_task.h"
#include "graphics/sound_archive.h"
#include "stage/camera.h"

namespace {

constexpr int kPlayOnce = 0;
constexpr int kLoopForEver = -1;
/// In place of the mixer channel, which panning then ignores.
constexpr int kNotPlayed = -1;

/// The volumes of the two speakers.
struct Balance {
  int left;
  int right;
};

/// For a source `offset` pixels to the right of the view's centre. One that is nowhere is centred.
Balance balanceAt(float offset) {
  constexpr float kFullVolume = 255;
  constexpr float kCentre = 127;
  const float right =
      std::isnan(offset) ? kCentre : std::clamp(kCentre + offset, 0.0f, kFullVolume);
  return {truncToInt(kFullVolume - right), truncToInt(right)};
}

/// `pan` is measured forward from the character, and wins over `abspan`.
std::optional<Balance> findBalance(const gmChara& self, const vxParams& params) {
  if (const auto pan = params.findInt(Param::Pan)) {
    return balanceAt(self.pos.x + self.forward(static_cast<float>(*pan)) - getCamera().x);
  }
  if (const auto pan = params.findInt(Param::AbsPan)) return balanceAt(static_cast<float>(*pan));
  return std::nullopt;
}

int readChannel(const vxParams& params) { return params.valueOr(Param::Channel, kAnyChannel); }

const gmSoundArchive* findArchive(const gmChara& self, ResourceSource source) {
  if (source != ResourceSource::Common) return self.soundArchive;
  const gmGameTaskGame* fight = getCurrentFight();
  return fight ? fight->getCommonSounds() : nullptr;
}

/// Plays the sound that `value` names by group, source and number. Gives the mixer channel.
int startSound(const gmChara& self, const vxParams& params, int channel) {
  const auto sound = params.values(Param::Value);
  if (sound.size() < 3) return kNotPlayed;
  const gmSoundArchive* archive = findArchive(self, sound[1].as<ResourceSource>());
  if (!archive) return kNotPlayed;
  const int loops = params.valueOr(Param::Loop, false) ? kLoopForEver : kPlayOnce;
  return archive->play(self.channelGroup(), sound[0].toInt(), sound[2].toInt(), channel, loops);
}

}  // namespace

// `volume` and `freqmul` have no effect.
int ctrlPlaySnd(vxEnv* env) {
  const gmChara& self = *env->getSelf();
  const vxParams& params = env->params;
  if (!params.has(Param::Value)) return kStopState;
  const int channel = readChannel(params);
  const bool yields = params.valueOr(Param::LowPriority, false);
  if (yields && gmSoundArchive::isPlaying(self.channelGroup(), channel)) return kContinue;

  const int mixerChannel = startSound(self, params, channel);
  if (const auto balance = findBalance(self, params)) {
    gmSoundArchive::setPanning(mixerChannel, balance->left, balance->right);
  }
  return kContinue;
}

int ctrlSndPan(vxEnv* env) {
  const gmChara& self = *env->getSelf();
  if (const auto balance = findBalance(self, env->params)) {
    gmSoundArchive::setPanningInGroup(self.channelGroup(), readChannel(env->params), balance->left,
                                      balance->right);
  }
  return kContinue;
}

int ctrlStopSnd(vxEnv* env) {
  env->getSelf()->stopSound(readChannel(env->params));
  return kContinue;
}
