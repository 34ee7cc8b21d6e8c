/*
 * Feeds raw key bits to sKey and sKeySystem and checks the bits that come out, where each update
 * is judged against the one before. kKeyAlways is part of each expected cur, pressed and released
 * value, even when no key is down.
 */
#include "input/key_system.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "support/headless.h"

namespace {

TEST(Key, TheDirectionMovesOnWhileAnArrowStaysHeld) {
  sKey key;
  key.update(kKeyRight);
  EXPECT_EQ(key.pressed, kKeyAlways | kKeyRight | kDirF);

  // Right stays down, so it is not pressed again, but the direction changes from kDirF to kDirUF:
  // the old one counts as released and the new one as pressed.
  key.update(kKeyRight | kKeyUp);
  EXPECT_EQ(key.cur, kKeyAlways | kKeyRight | kKeyUp | kDirUF);
  EXPECT_EQ(key.pressed, kKeyAlways | kKeyUp | kDirUF);
  EXPECT_EQ(key.released, kKeyAlways | kDirF);

  // With left and right both down no direction bit is left, not even for up.
  key.update(kKeyRight | kKeyUp | kKeyLeft);
  EXPECT_EQ(key.cur, kKeyAlways | kKeyRight | kKeyUp | kKeyLeft);
}

TEST(Key, OnlyFacingLeftMirrors) {
  // kDirUF and kDirUB are both set, so swapping the two would give the same value.
  constexpr KeyBits kUnmirrored = kKeyAlways | kKeyEsc | kKeyDown | kKeyA | kDirD | kDirUF | kDirUB;
  sKey key;
  EXPECT_EQ(key.applyFacing(kKeyRight | kDirDF), kKeyRight | kDirDF);
  key.facing = -1;
  EXPECT_EQ(key.applyFacing(kUnmirrored | kKeyRight | kDirDF | kDirB),
            kUnmirrored | kKeyLeft | kDirDB | kDirF);
}

TEST(KeySystem, TheKeyboardDrivesOnlyTheFirstPlayer) {
  const std::pair<SDLKey, KeyBits> keys[] = {
      {SDLK_s, 0x10},        {SDLK_z, 0x20},      {SDLK_a, 0x40},   {SDLK_x, 0x80},
      {SDLK_d, 0x100},       {SDLK_c, 0x200},     {SDLK_w, 0x1000}, {SDLK_q, 0x2000},
      {SDLK_ESCAPE, 0x4000}, {SDLK_LEFT, 0x80004}};
  sKeySystem& system = getKeySystem();
  system.installStandardDevices();
  for (const auto& [symbol, bits] : keys) {
    holdKeys(0);
    // SDL hands out its own key array, so writing to it makes the key look held without any event.
    SDL_GetKeyState(nullptr)[symbol] = 1;
    system.update();
    EXPECT_EQ(system.key[0].pressed, kKeyAlways | bits);
    EXPECT_EQ(system.key[1].cur, kKeyAlways);
  }
}

// Echo adds the frame number to the bits, once as input and once as output. In frame 1, 20 becomes
// 21 and then 22; start() sets the count back to 0, so 30 stays 30.
TEST(KeySystem, CountedUpdatesPassTheInputOnToTheOutput) {
  struct Echo : sKeyInputDevice_Null {
    KeyBits poll(int /*player*/, int frame, KeyBits bits) override {
      return seen.emplace_back(bits + frame);
    }
    std::vector<KeyBits> seen;
  };
  sKeySystem system;
  system.setInputDevice(1, std::make_unique<Echo>());
  system.setOutputDevice(1, std::make_unique<Echo>());
  system.updateCounted(10);
  system.updateCounted(20);
  system.start();
  system.updateCounted(30);
  EXPECT_EQ(static_cast<Echo*>(system.getOutputDevice(1))->seen,
            (std::vector<KeyBits>{10, 22, 30}));
}

}  // namespace
