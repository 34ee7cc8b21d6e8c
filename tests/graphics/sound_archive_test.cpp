/*
 * Loads sound archives built in memory and checks which mixer channel each sound gets, how it is
 * stopped and panned, and how damaged files are read. A group owns sixteen channels in a row, so
 * channel c of group g is mixer channel g * 16 + c. Sounds started with kForEver keep their
 * channels busy while a test counts them.
 */
#include "graphics/sound_archive.h"

#include <gmock/gmock.h>

#include <climits>

#include "art.h"
#include "pack/sound_file.h"
#include "platform/console.h"
#include "support/speakers.h"
#include "support/temp_dir.h"

namespace {

using pack::encodeSoundArchive;

constexpr size_t kCountField = 16;
constexpr size_t kFirstEntry = 512;
constexpr size_t kFirstLengthField = kFirstEntry + 4;
constexpr int kForEver = -1;

std::string beep(int samples = 100) { return pack::encodeWav(std::vector<int16_t>(samples, 1000)); }

class SoundArchive : public testing::Test {
 protected:
  console::Capture output;
  gmSoundArchive archive;
  // Both entries hold the same sound and differ only in their numbers, (1, 0) and (2, 0).
  const std::string twoSounds = encodeSoundArchive({{1, 0, beep()}, {2, 0, beep()}});
};

TEST_F(SoundArchive, PlaysTheFirstEntryWithTheNumbersIfItDecoded) {
  const TempDir dir;
  const std::string file = encodeSoundArchive({{1, 2, beep(100)},
                                               {1, 2, beep(50)},
                                               {3, 0, "not a sound at all"},
                                               {3, 0, beep()},
                                               {4, 0, ""}});
  ASSERT_EQ(archive.load(dir.write("a.snd", file)), 5);
  // Channel 15 of group 2 is 2 * 16 + 15 = 47.
  EXPECT_EQ(archive.play(2, 1, 2, 15), 47);
  // Twice the rate, two channels, two bytes each.
  EXPECT_EQ(Mix_GetChunk(47)->alen, 100U * 2 * 2 * 2);
  EXPECT_EQ(archive.play(2, 1, 2, 16), -1);
  // The first entry numbered (3, 0) did not decode, and the good one after it is not tried in its
  // place.
  EXPECT_EQ(archive.play(0, 3, 0), -1);
  EXPECT_EQ(archive.play(0, 9, 9), -1);

  EXPECT_EQ(archive.load(dir.path("none.snd")), -1);
  EXPECT_EQ(archive.find(1, 2), nullptr);
  EXPECT_EQ(output.text(), "");
}

TEST_F(SoundArchive, WithoutAChannelUsesTheSystemGroupAndThenItsOldest) {
  archive.loadFromStream(twoSounds);
  archive.play(0, 1, 0, 5, kForEver);
  // The mixer tells the ages of sounds apart by the millisecond.
  SDL_Delay(3);
  // Any channel means one of the system group's, 0 to 15, even for group 3. Channel 5 is busy, so
  // fifteen more sounds fill the group and the next has to take the oldest, 5.
  for (int i = 1; i < 16; ++i) EXPECT_LT(archive.play(3, 1, 0, kAnyChannel, kForEver), 16);
  EXPECT_EQ(Mix_Playing(-1), 16);
  EXPECT_EQ(archive.play(3, 2, 0), 5);
}

TEST_F(SoundArchive, StopsOneChannelOrItsWholeGroup) {
  archive.loadFromStream(twoSounds);
  for (const int channel : {0, 1, 15}) archive.play(1, 1, 0, channel, kForEver);
  archive.play(2, 1, 0, 0, kForEver);
  // Unchecked, channel 16 of group 1 would be 1 * 16 + 16 = 32, the first of group 2, which is
  // playing. The stop below must leave it alone for the same reason.
  EXPECT_FALSE(archive.isPlaying(1, 16));

  archive.stop(1, 16);
  archive.stop(1, 0);
  EXPECT_FALSE(archive.isPlaying(1, 0));
  EXPECT_EQ(Mix_Playing(-1), 3);
  archive.stop(1, kAnyChannel);
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_TRUE(archive.isPlaying(2, 0));
}

TEST_F(SoundArchive, PansByTheLowByteOfEachVolume) {
  archive.loadFromStream(twoSounds);
  ASSERT_EQ(archive.play(1, 1, 0, 2, kForEver), 18);
  // 300 & 255 is 44 and -1 & 255 is 255, so the left side drops to 172 and the right stays at
  // 1000.
  archive.setPanningInGroup(1, 2, 300, -1);
  EXPECT_EQ(nextMixedFrame(), (StereoFrame{1000 * 44 / 255, 1000}));
  archive.stop(1, 2);
}

TEST_F(SoundArchive, ReportsShortDataAndGoesOn) {
  for (const int length : {100000, INT_MAX, -1}) {
    output.clear();
    // The damaged entry still counts towards the 2, and the one after it still plays.
    EXPECT_EQ(archive.loadFromStream(patched(twoSounds, kFirstLengthField, length)), 2);
    EXPECT_EQ(output.text(), "ファイルの読み込みに失敗しました。\n");
    EXPECT_EQ(archive.play(0, 1, 0), -1);
    EXPECT_EQ(archive.play(0, 2, 0), 0);
  }
}

TEST_F(SoundArchive, CountsOnlyTheEntriesThatTheChainHolds) {
  const std::string overstated = patched(twoSounds, kCountField, INT_MAX);
  EXPECT_EQ(archive.loadFromStream(overstated), 2);
  // The first entry names itself as the next, so the chain ends after one entry despite the huge
  // count.
  EXPECT_EQ(archive.loadFromStream(patched(overstated, kFirstEntry, kFirstEntry)), 1);
  EXPECT_EQ(archive.loadFromStream(patched(twoSounds, kCountField, 1)), 1);
  EXPECT_EQ(archive.loadFromStream(twoSounds.substr(0, kFirstEntry + 15)), -1);
}

}  // namespace
