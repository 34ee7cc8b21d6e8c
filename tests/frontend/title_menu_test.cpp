/*
 * Drives the title menu with key presses and single frames, then reads the screen back as text or
 * as pixels. The list is compared as strings in which a star marks the cursor's row, so one check
 * covers names, order and cursor. A rig keeps its state within a test, so each press starts where
 * the one before left the cursor.
 */
#include "frontend/title_menu.h"

#include <gmock/gmock.h>

#include "frontend/front_end_rig.h"
#include "frontend/option_screen.h"
#include "support/pixels.h"

namespace {

using ::testing::ElementsAre;

/// The window's five rows, and the row above and the row below it.
std::vector<std::string> rowsShown() {
  std::vector<std::string> rows;
  for (int y = 90; y <= 160; y += 10) {
    if (const std::string text = textAt(100, y); !text.empty()) rows.push_back(text);
  }
  return rows;
}

TEST(TitleMenu, SkipsUnnamedItemsAndWrapsAtBothEnds) {
  FrontEndRig game(ScreenResult::TitleMenu,
                   {.keys = "[Title Info]\nmenu.itemname.versus = Two, ignored\n"
                            "menu.itemname.options = \"Ten\"",
                    .without = "menu.itemname"});
  EXPECT_THAT(rowsShown(), ElementsAre("*two", "Ten", "EXIT"));
  game.press("U");
  EXPECT_THAT(rowsShown(), ElementsAre("two", "Ten", "*EXIT"));
  game.press("D");
  // Both directions count within one frame and cancel out: the cursor stays, yet two of the four
  // move sounds come from here.
  game.frame(kKeyUp | kKeyDown);
  game.frame();
  EXPECT_THAT(rowsShown(), ElementsAre("*two", "Ten", "EXIT"));
  EXPECT_EQ(game.takeSounds(), "move move move move");

  game.press("acxyzs");
  EXPECT_TRUE(game.showing<gmMenu>());
  // The move takes effect before the confirmation, so Down reaches "Ten" and B opens that item,
  // not the one the frame began on.
  game.frame(kKeyDown | kKeyB);
  EXPECT_TRUE(game.showing<gmOption>());
  EXPECT_EQ(game.takeSounds(), "move done");
}

TEST(TitleMenu, GlidesToKeepTheCursorInTheWindowAndReopensWhereItWasLeft) {
  FrontEndRig game;
  game.press("DDDD");
  EXPECT_EQ(textAt(100, 100), "Arcade");
  // Four presses reach the fifth row without scrolling. The fifth press needs the sixth row, which
  // would stand at y 150; one frame later it is at 146, still on its way to 140.
  game.frame(kKeyDown);
  EXPECT_EQ(textAt(100, 146), "*Survival");

  game.press("UDDDDDbE");
  // The bottom margin lets a sixth row show.
  EXPECT_THAT(rowsShown(),
              ElementsAre("Survival", "Survival Coop", "Training", "Watch", "*Options", "EXIT"));
}

TEST(TitleMenu, TheBoxPulsesBehindTheCursorEvenWithoutFonts) {
  FrontEndRig game(ScreenResult::TitleMenu, {.without = "font"});
  EXPECT_EQ(pixelAt(80, 95), rgb(16, 16, 16));
  EXPECT_EQ(pixelAt(89, 101), rgb(16, 16, 16));
  EXPECT_EQ(pixelAt(90, 101), 0);
  EXPECT_EQ(pixelAt(89, 102), 0);
  // The grey climbs from 16 to 47 in 32 frames and is back at 16 after 31 more.
  game.wait(32);
  EXPECT_EQ(pixelAt(80, 95), rgb(47, 47, 47));
  game.wait(31);
  EXPECT_EQ(pixelAt(80, 95), rgb(16, 16, 16));
}

TEST(TitleMenu, WithoutAnyNameTheExitComesBack) {
  FrontEndRig game(ScreenResult::TitleMenu,
                   {.keys = "[Title Info]\nmenu.itemname.exit = \"\"", .without = "menu.itemname"});
  game.press("D");
  EXPECT_THAT(rowsShown(), ElementsAre("*EXIT"));
  game.press("b");
  EXPECT_FALSE(game.isRunning());
}

}  // namespace
