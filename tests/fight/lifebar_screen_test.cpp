/*
 * Checks the fight's display by reading pixels back from the screen and counting the sounds that
 * play. runsOf() turns a row into the column ranges of one colour, and digitsIn() turns it into
 * text by measuring the width of each glyph, so expectations are plain strings. The rows are
 * chosen to cut through one part of the display each, though the power row also crosses the
 * portraits. Most tests change the fighters and call draw() without step(), because the bars read
 * the fight when they are drawn.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "graphics/screen.h"
#include "pack/sound_file.h"
#include "selection/game_mode.h"
#include "support/fight_rig.h"
#include "support/pixels.h"

namespace {

constexpr int kNameRow = 8;
constexpr int kLifeRow = 14;
constexpr int kTimerRow = 20;
constexpr int kPowerRow = 23;
constexpr int kCounterRow = 27;
constexpr int kVerdictRow = 68;
constexpr int kFightRow = 110;

/// The runs of one colour in a row of the screen, each as "first-last".
std::string runsOf(int colour, int row) {
  // The bound lets the loop below ask for x + 1 in the last column without reading outside the
  // screen.
  const auto has = [&](int x) {
    return x < kScreenWidth && pixelAt(x, row) == pixelOfIndex(colour);
  };
  std::string runs;
  for (int x = 0; x < kScreenWidth; ++x) {
    if (!has(x)) continue;
    runs += (runs.empty() ? "" : " ") + std::to_string(x);
    while (has(x + 1)) ++x;
    runs += "-" + std::to_string(x);
  }
  return runs;
}

/// Reads the rig's font, in which the digit n is n + 1 pixels wide, and a letter like a 1.
std::string digitsIn(int row) {
  std::string digits;
  int width = 0;
  for (int x = 0; x < kScreenWidth; ++x) {
    if (pixelAt(x, row) == pixelOfIndex(kRigText)) {
      ++width;
    } else if (width > 0) {
      // A run ends at the first pixel of another colour, so glyphs need a gap between them. A run
      // 4 wide gives the digit 3, and exchange() resets the width for the next.
      digits += std::to_string(std::exchange(width, 0) - 1);
    }
  }
  return digits;
}

/// A fight whose screen has just one of its sounds.
FightSetup withSound(int group, int number) {
  // Five seconds of silence, long enough to be still playing when a test counts. As the archive
  // holds nothing else, a count of 1 also proves that the right group and number were asked for.
  const std::string wav = pack::encodeWav(std::vector<int16_t>(pack::kDefaultSampleRate * 5));
  return {.files = {{"fight.snd", pack::encodeSoundArchive({{group, number, wav}})}}};
}

int soundsPlaying() { return Mix_Playing(-1); }

struct Lifebars : testing::Test, FightRig {};

}  // namespace

TEST_F(Lifebars, ShowLifeAndPowerFromTheMiddleOutwards) {
  p1().life = 500;
  p2().power = 1999;
  draw();
  // A life bar is 127 columns wide and a power bar 107. Half of player 1's life fills 64 columns
  // next to the middle; 1999 of 3000 power fills 72. The counter shows whole thousands, 3 and 1.
  EXPECT_EQ(runsOf(kRigLifeFront, kLifeRow), "76-139 178-304");
  EXPECT_EQ(runsOf(kRigBarBack, kLifeRow), "13-75");
  EXPECT_EQ(runsOf(kRigPowerFront, kPowerRow), "33-139 178-249");
  EXPECT_EQ(runsOf(kRigBarBack, kPowerRow), "250-284");
  EXPECT_EQ(digitsIn(kCounterRow), "31");
}

TEST_F(Lifebars, StayWithinTheirRanges) {
  p1().life = INT_MAX;
  p2().life = 1;
  p1().power = INT_MIN;
  p2().powerMax = 0;
  draw();
  // A life of 1 still shows one column, so a living fighter's bar is not empty. A maximum of 0
  // gives an empty power bar.
  EXPECT_EQ(runsOf(kRigLifeFront, kLifeRow), "13-139 178-178");
  EXPECT_EQ(runsOf(kRigPowerFront, kPowerRow), "");
  EXPECT_EQ(digitsIn(kCounterRow), "00");
}

TEST_F(Lifebars, ALossLingersAndThenDrains) {
  draw();
  p2().life = 500;
  // No step is made, so it is drawing that moves the lost part along. It still stands after 20
  // draws and is gone after 90.
  for (int frame = 0; frame < 20; ++frame) draw();
  EXPECT_EQ(runsOf(kRigLifeMid, kLifeRow), "242-304");
  for (int frame = 0; frame < 70; ++frame) draw();
  EXPECT_EQ(runsOf(kRigLifeMid, kLifeRow), "");
}

TEST_F(Lifebars, TheTimerRoundsUpAndIsEndlessInTraining) {
  // At 60 ticks a second, 3541 ticks are just over 59 seconds and show as 60, so 0 appears only
  // when no tick is left.
  for (const auto& [ticks, seconds] :
       {std::pair{3600, "60"}, {3541, "60"}, {3540, "59"}, {1, "1"}, {0, "0"}}) {
    fight().roundTimer = ticks;
    draw();
    EXPECT_EQ(digitsIn(kTimerRow), seconds);
  }
  setGameMode(GameMode::Training);
  draw();
  // The endless sign is a single letter, which digitsIn() reads as a 1.
  EXPECT_EQ(digitsIn(kTimerRow), "1");
}

TEST_F(Lifebars, NoBarDisplayHidesThemButNotTheFighters) {
  spawnHelper(p2()).assertSpecialFlags = kAssertNoBarDisplay;
  step();
  draw();
  EXPECT_EQ(runsOf(kRigLifeFront, kLifeRow) + digitsIn(kTimerRow), "");
  EXPECT_EQ(runsOf(kRigFightSign, kFightRow), "");
  EXPECT_EQ(pixelAt(120, 180), pixelOfIndex(kRigBody));
}

TEST(LifebarNames, StandBesideThePortraitsAtAnyLength) {
  FightRig rig({.p1 = {.name = "12"}, .p2 = {.name = std::string(300, '?') + "34"}});
  rig.draw();
  // The 1 is 2 columns wide and the 2 is 3, with one between them. The 300 question marks leave no
  // text colour in the row, and the 34 still ends at column 303.
  EXPECT_EQ(runsOf(kRigText, kNameRow), "14-15 17-19 294-297 299-303");
  EXPECT_EQ(runsOf(kRigPortrait, kPowerRow), "2-9 308-315");
}

TEST(Announcements, FightShowsAndSoundsOnceDuringTheCountdown) {
  FightRig rig(withSound(1, 0));
  int framesShown = 0;
  for (int frame = 0; frame < 70; ++frame) {
    rig.step();
    rig.draw();
    if (!runsOf(kRigFightSign, kFightRow).empty()) ++framesShown;
    ASSERT_EQ(runsOf(kRigKnockoutSign, kVerdictRow) + digitsIn(kVerdictRow), "");
    if (frame == 3) {
      EXPECT_EQ(soundsPlaying(), 1);
    }
  }
  EXPECT_EQ(framesShown, 61);
}

TEST(Announcements, TheVerdictThatIsTrueShowsAndSounds) {
  const struct {
    int life1, life2, sound;
    const char *sign, *letters;
  } cases[] = {{0, 5, 0, "140-179", ""}, {0, 0, 1, "", "11111"}, {5, 5, 2, "", "111111"}};
  for (const auto& test : cases) {
    FightRig rig(withSound(2, test.sound));
    rig.skipToFighting();
    rig.draw();
    EXPECT_EQ(soundsPlaying(), 0);
    // The timer is at 0 in each case, so the first two also show that a knockout goes before time
    // running out. The texts have five and six letters, each read as a 1.
    rig.fight().roundTimer = 0;
    rig.p1().life = test.life1;
    rig.p2().life = test.life2;
    rig.step();
    rig.draw();
    EXPECT_EQ(runsOf(kRigKnockoutSign, kVerdictRow), test.sign);
    EXPECT_EQ(digitsIn(kVerdictRow), test.letters);
    EXPECT_EQ(soundsPlaying(), 1);
  }
}
