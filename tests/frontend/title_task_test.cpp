/*
 * Walks through the program's screens with key strings and checks which one is up, by the colour
 * its background leaves in the top row, by the type of the running task, or by the text and faces
 * drawn. The first tests follow the way from menu to fight and back and the ways the program ends.
 * The later ones open the versus and select screens directly and strain them with odd pack
 * settings, characters and numbers.
 */
#include "frontend/title_task.h"

#include <gmock/gmock.h>

#include "fight/fight_task.h"
#include "frontend/front_end_rig.h"
#include "frontend/title_menu.h"
#include "frontend/versus_screen.h"
#include "support/pixels.h"

namespace {

enum Background { kNoBackground = -1, kTitleBG, kSelectBG, kOptionBG, kVersusBG };

// The enum values double as columns: each background marks its own pixel of the top row, so the
// first marked column names the screen. With no mark the result is kNoBackground.
int backgroundShown() {
  for (int column = kTitleBG; column <= kVersusBG; ++column) {
    if (hasColour(column, 0, kBackgroundColour)) return column;
  }
  return kNoBackground;
}

TEST(TitleTask, EveryModeLeadsFromTheMenuIntoAFightAndBack) {
  const struct {
    const char* title;
    const char* keys;
    bool picksAgain;
  } modes[] = {
      {"Arcade", "a", false},
      {"Versus Mode", "a2aa", true},
      {"Team Arcade", "aaaa", false},
      {"Team Versus", "aaa2aaaa", true},
      {"Team Cooperative", "aaa", false},
      {"Survival", "aaaaa", false},
      {"Survival Cooperative", "aaaa", false},
      {"Training Mode", "aaa", true},
      {"Watch Mode", "aaaaaaa", true},
  };
  // One rig serves all the modes. The D that closes each pass moves the menu cursor one item on,
  // so the table has to keep the order of the menu. The checks on screens are ASSERTs because
  // later keys would otherwise land on the wrong screen.
  FrontEndRig game;
  for (const auto& [title, keys, picksAgain] : modes) {
    SCOPED_TRACE(title);
    ASSERT_EQ(backgroundShown(), kTitleBG);
    game.press("b");
    ASSERT_EQ(backgroundShown(), kSelectBG);
    EXPECT_EQ(textAt(10, 10), title);
    game.press(keys);
    ASSERT_EQ(backgroundShown(), kVersusBG);
    game.press("a");
    ASSERT_TRUE(dynamic_cast<gmGameTaskGame*>(game.task()));
    game.press("E");
    // Leaving the fight leads such a mode back to its select screen, which takes a second Esc to
    // reach the menu; the others return there at once.
    if (picksAgain) {
      EXPECT_EQ(textAt(10, 10), title);
      game.press("E");
    }
    game.press("D");
  }
}

TEST(TitleTask, TheOptionsScreenWaitsForEscAndEscOnTheMenuEndsTheProgram) {
  FrontEndRig game(ScreenResult::Options);
  game.press("abUDs");
  EXPECT_EQ(backgroundShown(), kOptionBG);
  game.press("E");
  EXPECT_TRUE(game.showing<gmMenu>());
  game.press("E");
  EXPECT_FALSE(game.isRunning());
  EXPECT_EQ(game.exitStatus(), 1);
}

TEST(TitleTask, APackThatCannotBeLoadedEndsTheProgramBeforeAnyFrame) {
  const FrontEndRig game(ScreenResult::TitleMenu, {.without = "snd"});
  EXPECT_FALSE(game.isRunning());
  EXPECT_EQ(game.exitStatus(), -1);
}

TEST(TitleTask, AnUnknownCodeOpensNothing) {
  for (const int code : {-1, 0, 15}) {
    const FrontEndRig game(static_cast<ScreenResult>(code));
    EXPECT_TRUE(game.isRunning());
    // Asking for the base class matches a screen of any kind, so this shows that none was opened
    // although the program keeps running.
    EXPECT_FALSE(game.showing<sMicroTask_Base>()) << code;
  }
}

TEST(VersusScreen, ShowsTheTwoWhoFightPlacedAsThePackSays) {
  FrontEndRig game(GameMode::Training, {.keys = "[VS Screen]\np1.scale = 2, 0.5"});
  game.press("RaLaa");
  // The scale makes the first face twice as wide and half as high: x 48 still hits it, while four
  // rows lower, at y 37, there is nothing left of it.
  EXPECT_EQ(portraitAt(48, 33), "bob");
  EXPECT_EQ(portraitAt(48, 37), "");
  EXPECT_EQ(portraitAt(295, 45), "cid");
  EXPECT_EQ(portraitAt(315, 45), "");
}

TEST(VersusScreen, AnEntryThatIsMissingOrCannotBeLoadedHasNoPortrait) {
  for (const char* characters : {"", "broken, x", "randomselect"}) {
    const FrontEndRig game(ScreenResult::VersusScreen, {.characters = characters});
    EXPECT_TRUE(game.showing<gmVS>());
    EXPECT_EQ(portraitAt(20, 30), "");
  }
}

TEST(VersusScreen, EndsWhenItsTimeIsUpButNotForDirectionsOrStart) {
  FrontEndRig game(ScreenResult::VersusScreen);
  game.press("UDLRs");
  // This stops just short of the time limit. The single frame after it closes the screen, which
  // shows that the keys above neither ended it early nor held it open.
  game.wait(140);
  EXPECT_TRUE(game.showing<gmVS>());
  game.frame();
  EXPECT_FALSE(game.showing<gmVS>());
  EXPECT_EQ(getNextTaskKind(), TaskKind::Fight);
}

TEST(FrontEndScreens, PortraitsIgnoreTheBlendMaskAndWindowOfTheLastBackground) {
  for (const auto& [screen, prefix] : {std::pair{ScreenResult::VersusScreen, "VersusBG"},
                                       std::pair{ScreenResult::FirstSelect, "SelectBG"}}) {
    // The background's window ends far to the left of the face, so a window left in force would
    // hide the face, and a left-over blend would change its colour. The black pixel at 11, 21
    // shows that the face's see-through parts stay unpainted.
    const FrontEndRig game(screen, {.keys = std::string("[") + prefix +
                                            " 2]\ntype = normal\nspriteno = 5, 0\ntrans = sub\n"
                                            "mask = 0\nwindow = 0, 0, 5, 5"});
    EXPECT_EQ(portraitAt(20, 30), "ann") << prefix;
    EXPECT_EQ(pixelAt(11, 21), 0) << prefix;
  }
}

TEST(FrontEndScreens, LeadIntoAFightWhateverNumbersPlaceTheirArt) {
  constexpr const char* kKeys[] = {
      "menu.pos",
      "menu.item.spacing",
      "menu.window.visibleitems",
      "menu.window.margins.y",
      "menu.boxcursor.coords",
      "pos",
      "cell.size",
      "cell.spacing",
      "cell.random.switchtime",
      "title.offset",
      "stage.pos",
      "p1.face.offset",
      "p2.face.scale",
      "p1.teammenu.pos",
      "p1.teammenu.item.offset",
      "p2.teammenu.item.spacing",
      "p1.teammenu.value.spacing",
      "p1.pos",
      "p2.scale",
  };
  // The first two pairs are the limits of a 32-bit int. The third lies beyond the range of int and
  // of float, so it also tries the conversion from text.
  for (const char* numbers :
       {"2147483647, 2147483647", "-2147483648, -2147483648", "1e99, -1e99"}) {
    std::string lines;
    for (const char* key : kKeys) lines += std::string(key) + " = " + numbers + "\n";
    FrontEndRig game(
        ScreenResult::TitleMenu,
        {.keys = "[Title Info]\n" + lines + "[Select Info]\n" + lines + "[VS Screen]\n" + lines});
    // Three steps up wrap from Arcade past EXIT and Options to Watch. After b opens it, eight
    // presses of a follow: seven for the choices, as in the mode table above, and one to skip the
    // versus screen.
    game.press("UUUbaRRRRaaaaaaa");
    EXPECT_TRUE(dynamic_cast<gmGameTaskGame*>(game.task())) << numbers;
  }
}

}  // namespace
