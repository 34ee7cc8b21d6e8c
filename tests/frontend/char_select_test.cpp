/*
 * Drives the character select screen by key presses and reads the result back from pixels, sounds
 * and the global selection. A case builds a rig with a few changed pack keys, plays frames, then
 * compares the drawn grid, the portraits, the team menu rows or the sounds started. In the picture
 * strings "p1:0" is a cursor resting on cell 0, while "p1=0" is a confirmed pick there. Sounds
 * pile up until they are taken, so a check covers all that was played since the previous one.
 */
#include "frontend/char_select.h"

#include <gmock/gmock.h>

#include "frontend/front_end_rig.h"
#include "frontend/select_picture.h"
#include "frontend/title_menu.h"
#include "platform/process.h"
#include "platform/random.h"
#include "selection/roster.h"

namespace {

// The keys land after the pack's own, under a repeated section header, and so override them.
PackSetup selectKeys(const std::string& keys) { return {.keys = "[Select Info]\n" + keys}; }

/// The top row of the grid: a name, "?" for a random cell or "_" for an empty one.
std::string topRow() {
  std::string row;
  // Cells start at x = 100 and lie 12 apart (size 10, spacing 2), so this samples the middle of
  // five cells: 105, 117, 129, 141 and 153.
  for (int x = 105; x < 160; x += 12) {
    row += portraitAt(x, 205);
    if (hasColour(x, 205, kRandomBoxColour)) row += "?";
    if (hasColour(x, 205, kBoxColour)) row += "_";
    row += " ";
  }
  return row;
}

TEST(SelectGrid, HoldsTheRosterInOrderAsFarAsItFits) {
  // With empty boxes shown, the entry that cannot be loaded keeps a cell. Zero rows still give one
  // row, and the last size would overflow an int if rows and columns were simply multiplied.
  const std::pair<const char*, const char*> cases[] = {
      {"", "ann bob cid dee ? "},
      {"showemptyboxes = 1", "ann _ bob cid dee "},
      {"rows = 0\ncolumns = 2", "ann bob    "},
      {"rows = 2147483647\ncolumns = 2147483647", "ann bob cid dee ? "},
  };
  for (const auto& [keys, row] : cases) {
    const FrontEndRig game(GameMode::Arcade, selectKeys(keys));
    EXPECT_EQ(topRow(), row) << keys;
  }
}

TEST(SelectGrid, ACharacterWithoutACompiledScriptEndsTheProgram) {
  // The rig starts on the title menu here, so the script is gone before "b" opens the select
  // screen. Bob, Cid and Dee name p2.bin; Ann does not.
  FrontEndRig game;
  std::filesystem::remove("p2.bin");
  EXPECT_THROW(game.press("b"), FatalExit);
}

// The grid has two rows of five. Down and right from cell 0 leads to 5 + 1 = 6, which is empty; up
// and left with wrapping leads to 5 + 4 = 9. A start cell is given as row, column and is clamped:
// 5, -9 becomes row 1, column 0, which is cell 5.
TEST(SelectCursor, StopsAtEdgesAndEmptyCellsUnlessThePackSaysOtherwise) {
  const struct {
    const char* packKeys;
    KeyBits keys;
    const char* picture;
    const char* sounds;
  } cases[] = {
      {"", kKeyLeft, "ann, p1:0", ""},
      {"", kKeyDown | kKeyRight, "ann, p1:0", ""},
      {"moveoveremptyboxes = 1", kKeyDown | kKeyRight, "p1:6", "move"},
      {"moveoveremptyboxes = 1\nwrapping = 1", kKeyUp | kKeyLeft, "p1:9", "move"},
      {"p1.cursor.startcell = 5, -9", kKeyA, "p1:5", ""},
  };
  for (const auto& [packKeys, keys, picture, sounds] : cases) {
    FrontEndRig game(GameMode::Arcade, selectKeys(packKeys));
    game.frame(keys);
    EXPECT_EQ(selectPicture(), picture) << packKeys;
    EXPECT_EQ(game.takeSounds(), sounds) << packKeys;
  }
}

// Z wins over A and X over C, while start adds 6 to the button's number, so B gives 2 + 6 = 8.
TEST(SelectCursor, TheButtonChoosesThePaletteEvenOnAnEmptyCell) {
  FrontEndRig game(GameMode::Arcade, selectKeys("p1.cursor.startcell = 1, 0"));
  const std::pair<KeyBits, int> cases[] = {
      {kKeyA | kKeyZ, 6}, {kKeyC | kKeyX, 4}, {kKeyB | kKeyStart, 8}};
  for (const auto& [keys, palette] : cases) {
    // Releases the buttons so that the next frame is a fresh press, with start already held when B
    // goes down.
    game.frame(keys & kKeyStart);
    game.frame(keys);
    EXPECT_EQ(selectedPalette[0], palette);
  }
}

TEST(SelectCursor, EachSideHasItsOwnNameAndSounds) {
  FrontEndRig game(GameMode::Training);
  // Player 1's keys serve both sides: after the first pick they move and confirm the second side's
  // cursor.
  game.press("aLa");
  EXPECT_EQ(game.takeSounds(), "done move2 done2");
  EXPECT_EQ(textAt(10, 60), "Alpha on display");
  EXPECT_EQ(textAt(200, 60), "Beta on display");
}

TEST(SelectSteps, WithoutTheirKeysTheyCannotBeConfirmedButCanBeLeft) {
  // Arcade opens with a pick and Survival with a team menu, so both kinds of step are covered.
  for (const GameMode mode : {GameMode::Arcade, GameMode::Survival}) {
    FrontEndRig game(mode, {.without = "p1."});
    const SelectSubState first = game.showing<gmCharSelect>()->subState();
    game.press("a");
    ASSERT_TRUE(game.showing<gmCharSelect>());
    EXPECT_EQ(game.showing<gmCharSelect>()->subState(), first);
    game.press("E");
    EXPECT_TRUE(game.showing<gmMenu>());
  }
}

TEST(SelectSteps, EachFrameDiscardsOneRandomDraw) {
  FrontEndRig game(GameMode::Arcade);
  // With the frame run by the constructor this makes three, so the draw below must be the fourth
  // of the sequence.
  game.wait(2);
  const int drawn = nextRandom();
  restartRandom();
  for (int frames = 0; frames < 3; ++frames) nextRandom();
  EXPECT_EQ(drawn, nextRandom());
}

TEST(RandomCell, ShowsAnotherFaceAtEachSwitchAndHandsOnTheOneShown) {
  FrontEndRig game(GameMode::TeamCooperative, selectKeys("cell.random.switchtime = -3"));
  game.press("RRR");
  // Held for a single frame, without the release frame that press() adds, so that the loop's frame
  // 1 directly follows the arrival on the random cell.
  game.frame(kKeyRight);
  for (int frame = 1; frame <= 12; ++frame) {
    const std::string before = portraitAt(20, 30);
    game.frame();
    EXPECT_EQ(portraitAt(20, 30) != before, frame % 3 == 0) << frame;
  }
  // The press takes frames 13 and 14, before the next switch is due at 15, so the face on screen
  // is still the one that was picked.
  game.press("a");
  EXPECT_EQ(topRow(), "ann bob cid dee ? ");
  EXPECT_THAT(getSelectDef().characters.at(gmSelectResult.slot[0]).defPath,
              ::testing::EndsWith("/" + portraitAt(20, 30) + ".def"));
}

TEST(RandomCell, BeforeItsFirstDrawACursorPicksTheFirstCharacter) {
  PackSetup setup = selectKeys("cell.random.switchtime = 1000");
  setup.characters = "randomselect\nbob, x\ncid, x\ndee, x";
  FrontEndRig game(GameMode::TeamCooperative, setup);
  // Both picks are made long before 1000 frames have passed. The random entry is number 0, so Bob
  // is 1.
  game.press("aa");
  EXPECT_EQ(gmSelectResult.slot[1], 1);
}

TEST(RandomCell, IsRefusedWhenThereIsNoCharacter) {
  FrontEndRig game(GameMode::Arcade, {.keys = "[Select Info]\ncell.random.switchtime = 0",
                                      .characters = "randomselect"});
  game.press("a");
  EXPECT_EQ(selectPicture(), "p1:0");
  EXPECT_EQ(game.takeSounds(), "");
}

// Player 1 begins on the Simul row, where right does nothing. Then D reaches Turns and the second
// D stops; L cannot go below 2, and RRR goes to 3, 4 and stops. With the final L that makes one
// move and three value sounds. The resulting size of 3 is why three picks follow, and for side 2
// it is left that enlarges the team.
TEST(TeamMenu, ChangesTheSizeOnItsLastRowTowardTheMiddleOfTheScreen) {
  FrontEndRig game(GameMode::TeamArcade);
  game.press("R");
  EXPECT_EQ(teamMenuRows(0), "Single, *Simul++, Turns++--");
  game.press("DDLRRR");
  EXPECT_EQ(teamMenuRows(0), "Single, Simul++, *Turns++++");
  game.press("La");
  EXPECT_EQ(game.takeSounds(), "menumove menuvalue menuvalue menuvalue menudone");

  game.press("aaaDL");
  EXPECT_EQ(teamMenuRows(1), "Single, Simul++, *Turns+++-");
  game.takeSounds();
  game.press("a");
  EXPECT_EQ(game.takeSounds(), "menudone2");
}

// The cursor begins on Simul, the last row here, so down wraps to Single.
TEST(TeamMenu, TheEnemyOfASurvivorHasTwoRowsWhichMayWrap) {
  FrontEndRig game(GameMode::SurvivalCooperative, selectKeys("teammenu.move.wrapping = 1"));
  game.press("aaD");
  EXPECT_EQ(teamMenuRows(1), "*Single, Simul++");
}

TEST(TeamMenu, CoversTheGridExceptInWatchMode) {
  for (const GameMode mode : {GameMode::Survival, GameMode::Watch}) {
    const FrontEndRig game(mode,
                           selectKeys("p1.teammenu.bg.spr = 4, 0\np1.teammenu.bg.pos = 95, 195"));
    // The panel covers 20 pixels from (95, 195). Its corner lies outside the grid, and (105, 205)
    // lies in the first cell.
    EXPECT_TRUE(hasColour(96, 196, kMenuPanelColour));
    EXPECT_EQ(hasColour(105, 205, kMenuPanelColour), mode != GameMode::Watch);
  }
}

// Player 1 is at the stage while player 2 is still in the team menu. The caption changes its look
// after one frame and the menu row after two. Row 1 of the menu stands at 200 + 5, 100 + 10 + 12.
TEST(SelectTexts, BlinkWhenThePackGivesThemASecondLook) {
  FrontEndRig game(GameMode::TeamVersus, selectKeys("stage.active2.font = 2, 0, 1\n"
                                                    "p2.teammenu.item.active2.font = 1, 0, 1"));
  game.press("aaa");
  std::string caption;
  std::string row;
  for (int frame = 0; frame < 6; ++frame) {
    game.frame();
    caption += textAt(10, 180).front();
    row += textAt(205, 122).front();
  }
  EXPECT_EQ(caption, "S*S*S*");
  EXPECT_EQ(row, "**SS**");
}

}  // namespace
