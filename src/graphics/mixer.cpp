/*
 * Runs SDL_mixer's output in 16-bit stereo, with its channels split into equal groups.
 */
#include "graphics/mixer.h"

#include <SDL_mixer.h>

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kSamplesPerChunk = 4096;

}  // namespace

bool openMixer() {
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16LSB, kStereo, kSamplesPerChunk) < 0) return false;
  // The channels must exist before they can be grouped; 16 to 31 join group 1.
  Mix_AllocateChannels(kChannelCount);
  for (int channel = 0; channel < kChannelCount; ++channel) {
    Mix_GroupChannel(channel, channel / kChannelsPerGroup);
  }
  return true;
}

void closeMixer() { Mix_CloseAudio(); }
