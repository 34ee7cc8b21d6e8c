/*
 * Plays the selection of nine game modes from the first step to the versus screen and checks what
 * is handed on. A table gives, for a mode, the moments of its flow and the final slots, palettes
 * and stage. One parameterised test walks the moments and compares the screen at each; another
 * replays them up to each step and cancels there. The remaining tests cover the hand-off itself:
 * early stage confirmations, the player who confirms, and an unusable opponent.
 */
#include "frontend/select_flow.h"

#include <gmock/gmock.h>

#include "frontend/char_select.h"
#include "frontend/front_end_rig.h"
#include "frontend/select_picture.h"
#include "frontend/title_menu.h"
#include "frontend/versus_screen.h"

namespace {

/// What an earlier selection left in the slots from 2 on, and as the stage.
constexpr int kOld = 77;

/// A moment in a flow, and the keys that lead on from it.
struct Moment {
  SelectSubState subState;
  // Expected before the keys are pressed: the portraits, then the cursors as p1:cell, or p1=cell
  // once confirmed, then an open team menu or the stage.
  const char* picture;
  const char* keys;
};

// In the slots kOld marks those that the flow must leave alone. A palette of 0 means that this
// side chose none.
struct Playthrough {
  const char* name;
  GameMode mode;
  std::vector<Moment> moments;
  std::array<int, 8> slots;
  std::array<int, 2> palettes;
  int stage;
};

// The printed name becomes the suffix of the test's name, so it must be unique and made of
// letters, digits or underscores.
void PrintTo(const Playthrough& flow, std::ostream* out) { *out << flow.name; }

// In Versus, "Ra2L" picks Bob and moves player 2 from Dee to Cid. "R2cR" has player 1 step the
// stage from Random to 1, player 2 take Cid with palette 3 and then step on to stage 2, and "2a"
// confirms it. That gives palettes 1 and 3 and stage index 1.
const Playthrough kPlaythroughs[] = {
    {"Arcade",
     GameMode::Arcade,
     {{SUB_ARCADE_PICK, "ann, p1:0", "RR"}, {SUB_ARCADE_PICK, "cid, p1:2", "b"}},
     {kCid, kBob, kOld, kOld, kCid, kOld, kOld, kOld},
     {2, 0},
     kRandomStage},
    {"Versus",
     GameMode::Versus,
     {{SUB_VERSUS_PICK, "ann vs dee, p1:0, p2:3", "Ra2L"},
      {SUB_VERSUS_PICK, "bob vs cid, p1=1, p2:2, Stage: Random", "R2cR"},
      {SUB_VERSUS_PICK, "bob vs cid, p1=1, p2=2, Stage 2: Roof", "2a"}},
     {kBob, kCid, kOld, kOld, kCid, kOld, kOld, kOld},
     {1, 3},
     1},
    {"TeamArcade",
     GameMode::TeamArcade,
     {{SUB_TEAMARCADE_MENU, "1 Self", "Ua"},
      {SUB_TEAMARCADE_PICK, "ann, p1:0", "Rx"},
      {SUB_TEAMARCADE_ENEMYMENU, "bob, p1=1, 2 Enemy", "a"}},
     {kBob, kDee, kAnn, kAnn, kOld, kOld, kOld, kOld},
     {4, 0},
     kRandomStage},
    {"TeamVersus",
     GameMode::TeamVersus,
     {{SUB_TEAMVERSUS_BOTH, "1 Self, 2 Self", "2a"},
      {SUB_TEAMVERSUS_BOTH, " vs ann, p2:0, 1 Self", "a2RaRa"},
      {SUB_TEAMVERSUS_BOTH, "ann vs bob, p1:0, p2=1, p2=2, Stage: Random", "yRRRz2R"},
      {SUB_TEAMVERSUS_BOTH, "ann vs bob, p1=0, p1=3, p2=1, p2=2, Stage 1: Pier", "a"}},
     {kAnn, kBob, kOld, kOld, kBob, kCid, kOld, kOld},
     {5, 1},
     0},
    {"TeamCooperative",
     GameMode::TeamCooperative,
     {{SUB_TEAMCOOP_PICK, "ann, p1:0", "Ra"},
      {SUB_TEAMCOOP_PICK, "bob, p1:1, p1=1", "Rb"},
      {SUB_TEAMCOOP_ENEMYMENU, "bob, p1=1, p1=2, 2 Enemy", "a"}},
     {kBob, kCid, kOld, kOld, kOld, kOld, kOld, kOld},
     {1, 2},
     kOld},
    {"Survival",
     GameMode::Survival,
     {{SUB_SURVIVAL_MENU, "1 Self", "DRRa"},
      {SUB_SURVIVAL_PICK, "ann, p1:0", "aRaRaRa"},
      {SUB_SURVIVAL_ENEMYMENU, "ann, p1=0, p1=1, p1=2, p1=3, 2 Enemy", "aL"},
      {SUB_SURVIVAL_STAGE, "ann, p1=0, p1=1, p1=2, p1=3, Stage 2: Roof", "a"}},
     {kAnn, kBob, kCid, kDee, kOld, kOld, kOld, kOld},
     {1, 1},
     1},
    {"SurvivalCooperative",
     GameMode::SurvivalCooperative,
     {{SUB_SURVIVALCOOP_PICK, "ann, p1:0", "RaLa"},
      {SUB_SURVIVALCOOP_ENEMYMENU, "bob, p1=0, p1=1, 2 Enemy", "aRRR"},
      {SUB_SURVIVALCOOP_STAGE, "bob, p1=0, p1=1, Stage: Random", "a"}},
     {kBob, kAnn, kOld, kOld, kOld, kOld, kOld, kOld},
     {1, 1},
     kRandomStage},
    {"Training",
     GameMode::Training,
     {{SUB_TRAINING_PICK1, "ann, p1:0", "a"},
      {SUB_TRAINING_PICK2, "ann vs dee, p1=0, p2:3", "LbR"},
      {SUB_TRAINING_STAGE, "ann vs cid, p1=0, p2=2, Stage 1: Pier", "a"}},
     {kAnn, kCid, kOld, kOld, kCid, kOld, kOld, kOld},
     {1, 2},
     0},
    {"Watch",
     GameMode::Watch,
     {{SUB_WATCH_MENU1, "1 Self", "a"},
      {SUB_WATCH_PICK1, "ann, p1:0", "aa"},
      {SUB_WATCH_MENU2, "ann, p1=0, 2 Self", "DLa"},
      {SUB_WATCH_PICK2, "ann vs dee, p1:3, p1=0", "LzLaRRa"},
      {SUB_WATCH_STAGE, "ann vs cid, p1=0, p1=1, p1=2, p1=3, Stage: Random", "a"}},
     {kAnn, kCid, kAnn, kAnn, kCid, kBob, kDee, kAnn},
     {1, 6},
     kRandomStage},
};

using SelectFlows = ::testing::TestWithParam<Playthrough>;

TEST_P(SelectFlows, ShowEachStepAndHandOnTheSelection) {
  const Playthrough& flow = GetParam();
  FrontEndRig game(flow.mode);
  // Set after the rig is built, because building it clears the selection.
  gmSelectResult.slot.fill(kOld);
  // A mode without a pick for the opponent takes whoever is already in slot 1, so this has to be a
  // real character. It is where Arcade's kBob comes from.
  gmSelectResult.slot[1] = kBob;
  gmSelectResult.stage = kOld;

  for (const Moment& moment : flow.moments) {
    ASSERT_TRUE(game.showing<gmCharSelect>());
    EXPECT_EQ(game.showing<gmCharSelect>()->subState(), moment.subState);
    EXPECT_EQ(selectPicture(), moment.picture);
    game.press(moment.keys);
  }
  EXPECT_TRUE(game.showing<gmVS>());
  EXPECT_THAT(std::span(gmSelectResult.slot).first(8), ::testing::ElementsAreArray(flow.slots));
  EXPECT_EQ((std::array{selectedPalette[0], selectedPalette[1]}), flow.palettes);
  EXPECT_EQ(gmSelectResult.stage, flow.stage);
}

TEST_P(SelectFlows, CanBeCancelledInEveryStep) {
  FrontEndRig game(GetParam().mode);
  // Puts the title cursor on the row of this mode, so that the "b" below opens the same flow again
  // after a cancel. The mode numbers must match the order of the menu rows.
  menuCursorItem = static_cast<int>(GetParam().mode);
  std::string keys;
  for (const Moment& moment : GetParam().moments) {
    game.press(keys);
    game.takeSounds();
    // Both keys go down in the same frame, and the cancel must win over the confirmation.
    game.frame(kKeyEsc | kKeyA);
    ASSERT_TRUE(game.showing<gmMenu>()) << keys;
    EXPECT_EQ(game.takeSounds(), "cancel");
    game.press("b");
    // The moments are joined into one press() call, so the "1" gives the keys back to player 1, as
    // a new call would.
    keys += std::string(moment.keys) + "1";
  }
}

INSTANTIATE_TEST_SUITE_P(, SelectFlows, ::testing::ValuesIn(kPlaythroughs),
                         ::testing::PrintToStringParamName());

// In "aaR2a" the second "a" comes while the stage is still Random and player 2 has not picked. Had
// it counted, the stage could not have moved on to the first one, index 0. The other case has
// player 2 do the same with a team.
TEST(SelectHandOff, AStageConfirmedBeforeTheOtherSideHasPickedIsIgnored) {
  for (const auto& [mode, keys] :
       {std::pair{GameMode::Versus, "aaR2a"}, std::pair{GameMode::TeamVersus, "2aaaaR1aaa"}}) {
    FrontEndRig game(mode);
    game.press(keys);
    ASSERT_TRUE(game.showing<gmCharSelect>());
    game.press("a");
    EXPECT_TRUE(game.showing<gmVS>());
    EXPECT_EQ(gmSelectResult.stage, 0);
  }
}

TEST(SelectHandOff, InTeamVersusPlayer2FightsWithTheirOwnPickWhoeverConfirmsTheStage) {
  for (const char* confirmation : {"1a", "2a"}) {
    FrontEndRig game(GameMode::TeamVersus);
    // Both choose a team of one. Player 1 takes Ann; player 2 goes two cells right to Cid and
    // takes palette 4 with "x".
    game.press("Uaa2UaRRx");
    game.press(confirmation);
    // This pixel lies in player 2's mirrored portrait on the versus screen, left of x = 310.
    EXPECT_EQ(portraitAt(300, 30), "cid") << confirmation;
    EXPECT_EQ(selectedPalette[1], 4) << confirmation;
  }
}

// Entries are random 0, broken 1, Bob 2 and Cid 3, but broken has no cell, so two steps right
// reach Cid. Slot 1 starts at 0, the random entry, and becomes 2, passing over broken.
TEST(SelectHandOff, AnOpponentWhoCannotFightBecomesTheFirstCharacter) {
  FrontEndRig game(GameMode::Arcade, {.characters = "randomselect\nbroken, x\nbob, x\ncid, x"});
  game.press("RRa");
  EXPECT_EQ(gmSelectResult.slot[0], 3);
  EXPECT_EQ(gmSelectResult.slot[1], 2);
}

}  // namespace
