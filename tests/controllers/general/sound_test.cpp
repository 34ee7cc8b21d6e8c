/*
 * Checks which mixer channels the sound controllers occupy and how loudly each side sounds.
 * `withCommonTone` supplies a constant tone as the only common sound, so that one mixed frame is
 * enough to read the volume of both speakers. The characters' own sounds are silent and show up
 * only as busy channels.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>

#include "controllers/controller_cases.h"
#include "graphics/mixer.h"
#include "pack/sound_file.h"
#include "support/speakers.h"

namespace {

// A multiple of 255, so that one step of volume is exactly 100 in the sample.
constexpr int16_t kLevel = 25500;

/// The fight's common sounds are only 5,0, a level tone. The characters' own are silent.
FightSetup withCommonTone() {
  constexpr int kRate = 44100;
  const std::string tone = pack::encodeWav(std::vector<int16_t>(2 * kRate, kLevel), kRate);
  return {.files = {{"fight.def",
                     "[Files]\ncommon.snd = tone.snd\nsnd = fight.snd\nsff = fight.sff\n"
                     "fightfx.sff = effects.sff\nfightfx.air = effects.air\n"},
                    {"tone.snd", pack::encodeSoundArchive({{5, 0, tone}})}}};
}

std::string busyChannels(FightRig&) {
  std::string text = "[";
  for (int channel = 0; channel < kChannelCount; ++channel) {
    if (Mix_Playing(channel)) text += " " + show(channel);
  }
  return text + " ]";
}

/// The left and right volume, out of 255, at which the tone leaves the mixer.
std::string speakers(FightRig&) {
  // Rounding absorbs small errors of the mixer: a sample of 12750 is 127.5 and reads as 128.
  const auto volume = [](int16_t sample) { return std::lround(sample * 255.0 / kLevel); };
  const auto [left, right] = nextMixedFrame();
  return show(volume(left), volume(right));
}

// Channels 0 to 15 are shared, and player 1's own channel n is 16 + n, so 2 is 18 and 15 is 31. A
// channel of 16 is out of range and plays nothing. StopSnd without a channel ends the sound in the
// player's group but not the one in channel 0.
TEST(Sound, PlaysAndStopsInTheSidesChannelGroup) {
  expectCases(nullptr, busyChannels,
              {{"PlaySnd; value = 1, 0", "[ 0 ]"},
               {"PlaySnd; value = S1, 0; channel = 2", "[ 18 ]"},
               {"PlaySnd; value = F5, 0; channel = 15", "[ 31 ]"},
               {"PlaySnd; value = 5, 0 | PlaySnd; value = F0, 0", "[ ]"},
               {"PlaySnd; value = 1, 0; channel = 16; pan = 5", "[ ]"},
               {"PlaySnd; value = 1, 0; lowpriority = 1 | PlaySnd; value = 1, 0; lowpriority = 1",
                "[ 0 1 ]"},
               {"PlaySnd; channel = 2", "[ ] stop"},
               {"PlaySnd; value = 1, 0; channel = 2 | PlaySnd; value = 1, 0; channel = 3"
                " | StopSnd; channel = 3",
                "[ 18 ]"},
               {"PlaySnd; value = 1, 0 | PlaySnd; value = F5, 0; channel = 3 | StopSnd", "[ 0 ]"},
               {"SuperPause; sound = 5", "[ 0 ]"},
               {"SuperPause; sound = S0, 0", "[ 0 ]"},
               {"SuperPause; sound = S5, 0 | SuperPause; sound = 5, 1 | SuperPause", "[ ]"}},
              withCommonTone());
}

TEST(Sound, AHelperPlaysInItsRootsGroup) {
  FightRig rig("", stateOf(700, "PlaySnd; value = 1, 0; channel = 2"));
  rig.spawnHelper(rig.p2(), 700);
  rig.step();
  // Player 2's group begins at 32, so its helper's channel 2 is 34.
  EXPECT_EQ(busyChannels(rig), "[ 34 ]");
}

// The right volume is 127 plus the position, held within 0 to 255, and the left is the rest. An
// `abspan` of 100 gives 28 and 227. `pan` counts from the character in its facing and wins over
// `abspan`: after a turn, -40 - 30 = -70 gives 198 and 57. Without either, both sides are at full
// volume. A new sound on the channel does not inherit the old one's panning.
TEST(Sound, ASourceOnTheRightSoundsOnTheRight) {
  const std::string tone = "PlaySnd; value = F5, 0; channel = 2";
  // Player 1 stands 40 to the left of the view's centre and faces right.
  expectCases(
      nullptr, speakers,
      {{tone, "255 255"},
       {tone + "; abspan = 200", "0 255"},
       {tone + "; abspan = -200", "255 0"},
       {tone + "; pan = 40.9; abspan = 200", "128 127"},
       {"Turn | " + tone + "; pan = 30", "198 57"},
       {tone + " | SndPan; channel = 2; abspan = 100", "28 227"},
       {tone + " | SndPan; abspan = 100 | SndPan; channel = 2", "255 255"},
       {tone + "; abspan = 200 | " + tone, "255 255"},
       {"SndPan; channel = 2; abspan = 200 | " + tone, "255 255"},
       {tone + " | PlaySnd; value = 1, 0; channel = 2", "0 0"},
       {tone + " | PlaySnd; value = 1, 0; channel = 2; lowpriority = 1; pan = 0", "255 255"}},
      withCommonTone());
}

TEST(Sound, OnlyALoopOutlastsItsSamples) {
  const std::string click = pack::encodeWav(std::vector<int16_t>(64), 44100);
  const auto afterOneMix = [](FightRig& rig) {
    // The mixer has to run once before the channels are read, since a sound ends only when its
    // samples have been mixed.
    nextMixedFrame();
    return busyChannels(rig);
  };
  // The loop takes shared channel 0, while the other sound asks for the player's channel 0, which
  // is 16. So the 0 that remains is the loop.
  expectCases(nullptr, afterOneMix,
              {{"PlaySnd; value = 1, 0; loop = 1 | PlaySnd; value = 1, 0; channel = 0", "[ 0 ]"}},
              {.files = {{"sounds.snd", pack::encodeSoundArchive({{1, 0, click}})}}});
}

}  // namespace
