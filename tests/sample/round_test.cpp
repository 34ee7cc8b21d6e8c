/*
 * Plays a whole fight in the sample game with scripted keys, twice, and compares the hashes of the
 * screen after each frame. playRound() starts the fight, feeds it routineAt() until the fight is
 * gone, and then leaves through the menu.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "chara/chara.h"
#include "fight/fight_task.h"
#include "graphics/screen.h"
#include "platform/console.h"
#include "sample/sample_game.h"

namespace {

/// Longer than a round can last.
constexpr int kMostFrames = 2 * gmGameTaskGame::kRoundTicks;

/// What the player does over and over: super, special, step in, jab, kick, throw, sweep, jump kick.
KeyBits routineAt(int frame, int facing) {
  const KeyBits forward = facing > 0 ? kKeyRight : kKeyLeft;
  const KeyBits diagonal = kKeyDown | forward;
  const struct {
    KeyBits keys;
    int frames;
  } routine[] = {
      {kKeyDown, 2},
      {diagonal, 2},
      {forward, 2},
      {kKeyB, 2},
      {0, 30},
      {kKeyDown, 2},
      {diagonal, 2},
      {forward, 2},
      {kKeyA, 2},
      {forward, 30},
      {kKeyA, 2},
      {0, 6},
      {kKeyB, 2},
      {forward, 20},
      {kKeyC, 2},
      {0, 10},
      {kKeyDown | kKeyB, 20},
      {kKeyUp | forward, 20},
      {kKeyB, 20},
  };
  // Takes each step's length off the frame until it drops below zero. Frame 8 uses up the first
  // four steps of 2 and falls into the pause of 30. All steps together last 178 frames, so frame
  // 178 starts over with down.
  while (true) {
    for (const auto& [keys, frames] : routine) {
      frame -= frames;
      if (frame < 0) return keys;
    }
  }
}

size_t screenHash() {
  const SDL_Surface& screen = *screenSurface();
  return std::hash<std::string_view>()(
      {static_cast<const char*>(screen.pixels), size_t{screen.pitch} * screen.h});
}

struct Round {
  std::vector<size_t> pictures;
  std::array<int, 2> finalLife{};
  int exitStatus = 0;
};

/// From the title menu through one fight and back, and out by the menu's last item.
Round playRound() {
  SampleGame game;
  Round round;
  game.startFight();
  for (int frame = 0; getCurrentFight() && frame < kMostFrames; ++frame) {
    // Read before the frame runs, because the fight may be gone after it.
    round.finalLife = {getPlayer(0)->life, getPlayer(1)->life};
    game.frame(routineAt(frame, getPlayer(0)->facing));
    round.pictures.push_back(screenHash());
  }
  // Up and B each follow a frame without that key, so both count as new presses.
  for (const KeyBits keys : {0U, kKeyUp, kKeyB, 0U}) game.frame(keys);
  round.exitStatus = game.isRunning() ? 0 : game.exitStatus();
  return round;
}

TEST(Sample, ARoundEndsInAKnockoutAndPlaysTheSameAgain) {
  const console::Capture messages;
  const Round round = playRound();
  // A life of 0 shows that the round did not merely run out of time.
  EXPECT_EQ(std::ranges::min(round.finalLife), 0);
  EXPECT_LT(std::ranges::max(round.finalLife), gmChara::kDefaultLife) << "both sides land hits";
  EXPECT_EQ(round.exitStatus, 1);
  EXPECT_EQ(messages.text(), "");

  // Equal lists also mean that both rounds took the same number of frames.
  EXPECT_EQ(playRound().pictures, round.pictures);
}

}  // namespace
