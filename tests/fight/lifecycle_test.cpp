/*
 * Checks how a fight is built from the menus' picks, what it refuses, and what it leaves behind
 * when it ends. The picks, the next task, the key system, the camera and the tint are global, so
 * each test sets them up and reads them again after init(), exit() or the destructor. init()
 * returns 0 for a fight that was built and 1 for one that was not. Tests that need a running fight
 * use FightRig; the others make a GameFolder and build the fight themselves.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/next_task.h"
#include "graphics/air.h"
#include "graphics/render_state.h"
#include "input/key_system.h"
#include "platform/console.h"
#include "selection/roster.h"
#include "selection/screen_result.h"
#include "selection/select_result.h"
#include "stage/camera.h"
#include "support/fight_rig.h"

using testing::HasSubstr;

namespace {

/// Where player 1 starts in a new fight, which tells the stages of these tests apart.
float startOfNewFight() {
  gmGameTaskGame fight;
  EXPECT_EQ(fight.init(gmGameTaskGame::kBuildFight), 0);
  return fight.players[0]->pos.x;
}

// Starts player 1 at -5 where the folder's own stage has -40, and becomes index 1 of the list.
void addSecondStage(const GameFolder& folder) {
  folder.write("other.def", "[PlayerInfo]\np1startx = -5\n[BGdef]\nspr = effects.sff\n");
  getSelectDef().stagePaths.emplace_back("other.def");
}

}  // namespace

TEST(FightLifecycle, EveryFightIsBuiltFromThePicksWithTheSameIds) {
  const GameFolder folder({});
  gmSelectResult.slot = {1, 0};
  selectedPalette = {3, 7};
  // The second round proves that ids start again at 32 and do not run on from the fight before,
  // which is gone by then.
  for (int round = 0; round < 2; ++round) {
    gmGameTaskGame fight;
    ASSERT_EQ(fight.init(gmGameTaskGame::kBuildFight), 0);
    EXPECT_EQ(getCurrentFight(), &fight);
    EXPECT_EQ(getPlayer(0)->name, "Beta");
    EXPECT_EQ(getPlayer(0)->id, 32);
    EXPECT_EQ(getPlayer(0)->paletteNo, 3);
    EXPECT_EQ(getPlayer(1)->name, "Alpha");
    EXPECT_EQ(getPlayer(1)->id, 33);
    EXPECT_EQ(getPlayer(1)->paletteNo, 7);
    EXPECT_EQ(getPlayer(2), nullptr);
    EXPECT_EQ(getPlayer(-1), nullptr);
  }
  EXPECT_EQ(getCurrentFight(), nullptr);
}

TEST(FightLifecycle, AStageBeyondTheListBecomesTheLast) {
  const GameFolder folder({});
  addSecondStage(folder);
  gmSelectResult.stage = 2;
  EXPECT_EQ(startOfNewFight(), -5);
  // The corrected index is written back to the picks, not just used for this fight.
  EXPECT_EQ(gmSelectResult.stage, 1);
}

TEST(FightLifecycle, ARandomStageIsDrawnAnewEachTime) {
  const GameFolder folder({});
  addSecondStage(folder);
  gmSelectResult.stage = kRandomStage;
  std::set<float> starts;
  for (int fight = 0; fight < 8; ++fight) starts.insert(startOfNewFight());
  // The pick is set only once, so a fight must leave kRandomStage in place for the next to draw
  // again. The set sorts its values, hence -40 first.
  EXPECT_THAT(starts, testing::ElementsAre(-40, -5));
}

TEST(FightLifecycle, AFightThatCannotBeBuiltSaysWhyAndReturnsToTheTitleMenu) {
  const std::pair<void (*)(), const char*> cases[] = {
      {[] { getSelectDef().stagePaths.clear(); }, "lists no stage"},
      {[] { gmSelectResult.slot[1] = 2; }, "no character 2 for player 2"},
      {[] { gmSelectResult.slot[0] = -1; }, "no character -1 for player 1"},
      {[] { getSelectDef().characters[1].defPath = "gone.def"; }, "[gone.def] of player 2"},
  };
  for (const auto& [spoil, message] : cases) {
    const GameFolder folder({});
    // Spoils the picks only after the folder has been made, since characters[1] must exist to be
    // changed.
    spoil();
    // Set to something other than the title, so that the check below can only pass if init()
    // changes it.
    setNextTask(TaskKind::Fight, 0);
    const console::Capture output;
    gmGameTaskGame fight;
    EXPECT_EQ(fight.init(gmGameTaskGame::kBuildFight), 1);
    EXPECT_THAT(output.text(), HasSubstr(message));
    EXPECT_EQ(getNextTaskKind(), TaskKind::Title);
    EXPECT_EQ(getNextTaskParam(), toCode(ScreenResult::TitleMenu));
  }
}

TEST(FightLifecycle, RunsWithoutFightDefOrStageFile) {
  const console::Capture output;
  FightRig rig({.files = {{"fight.def", ""}, {"stage.def", ""}}});
  rig.step(3);
  rig.draw();
  EXPECT_EQ(rig.fight().gameTime, 3);
  EXPECT_FALSE(rig.fight().getFightFxAnims()->hasAction(0));
}

TEST(FightLifecycle, ExitLeavesNothingForTheMenus) {
  FightRig rig;
  rig.p1().facing = -1;
  rig.fight().setPause(rig.p1(), PauseKind::SuperPause, 30, true);
  getCamera().startShake(100, 4, 30, 90);
  rig.step();
  // These two make sure that there is something to clean up; without them the checks after exit()
  // could pass for nothing.
  ASSERT_TRUE(getTint().isActive());
  ASSERT_EQ(getKeySystem().key[0].facing, -1);
  // Spawned after the last step, so exit() meets a helper that no frame has run yet, and must
  // delete it too.
  const TaskHandle<gmChara> pending = &rig.spawnHelper(rig.p1());

  rig.fight().exit();
  EXPECT_FALSE(getTint().isActive());
  EXPECT_FALSE(isBackgroundPaused());
  EXPECT_EQ(getKeySystem().key[0].facing, 1);
  EXPECT_EQ(getCamera().getShake().shakeTime, 0);
  EXPECT_EQ(getCurrentFight(), nullptr);
  EXPECT_EQ(getPlayer(0), nullptr);
  EXPECT_EQ(pending.get(), nullptr);
  EXPECT_EQ(rig.fight().getCommonSounds(), nullptr);
}

TEST(FightLifecycle, EscLeavesAtOnceForTheScreenOfTheMode) {
  const std::pair<GameMode, int> cases[] = {{GameMode::Arcade, 12},
                                            {GameMode::Versus, 2},
                                            {GameMode::TeamVersus, 4},
                                            {GameMode::Training, 8},
                                            {GameMode::Watch, 9}};
  for (const auto& [mode, screen] : cases) {
    FightRig rig;
    setGameMode(mode);
    rig.step(5);
    rig.hold(kKeyEsc);
    rig.step();
    EXPECT_TRUE(rig.hasEnded());
    // Counting from 0, five frames reach 4. A sixth update would make it 5, so the fight ends
    // before the fighters move in the frame with Esc.
    EXPECT_EQ(rig.p1().stateTime, 4);
    EXPECT_EQ(getNextTaskKind(), TaskKind::Title);
    EXPECT_EQ(getNextTaskParam(), screen);
  }
}
