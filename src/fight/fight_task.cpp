/*
 * Builds a fight from the selection and takes it down again. `init` makes this the current fight
 * and loads the shared resources, then the stage and both fighters; if a step of the building
 * fails, it requests the title menu. `exit` undoes all of it and may also be run by the
 * destructor. Free functions give the rest of the program access through `currentFight`.
 */
#include "fight/fight_task.h"

#include <algorithm>

#include "chara/chara.h"
#include "core/data_path.h"
#include "core/next_task.h"
#include "fight/fight_resources.h"
#include "fight/lifebar_screen.h"
#include "graphics/render_state.h"
#include "input/key_system.h"
#include "platform/console.h"
#include "platform/random.h"
#include "selection/roster.h"
#include "selection/screen_result.h"
#include "selection/select_result.h"
#include "stage/stage.h"

namespace {

/// Below every character and effect.
constexpr int kStagePriority = 0;

// Does not own the fight. It is set before anything loads and cleared after everything is gone, so
// code that runs in between can reach the fight.
gmGameTaskGame* currentFight = nullptr;

Path findDataFile(std::string_view name) { return resolveDataPath({}, name).path; }

/// A random pick is not written back, so that every fight draws anew.
int pickStage(int stageCount) {
  // Needs a count above 0, which `loadStage` makes sure of. A choice past the end is clamped and
  // written back: with 5 stages, 7 becomes 4.
  int& stage = gmSelectResult.stage;
  if (stage < 0) return nextRandom() % stageCount;
  return stage = std::min(stage, stageCount - 1);
}

}  // namespace

gmGameTaskGame* getCurrentFight() { return currentFight; }

gmChara* getPlayer(int side) {
  return currentFight && (side == 0 || side == 1) ? currentFight->players[side] : nullptr;
}

bool isBackgroundPaused() { return currentFight && currentFight->bgPaused; }

gmGameTaskGame::gmGameTaskGame() {
  sortedDraw_ = true;
  // Two sides of one fighter and up to 1024 helpers make 2 * 1025 = 2050 places, so the hit pass
  // need not allocate during the fight.
  const size_t characters = players.size() * (1 + kMaxHelpers);
  characters_.reserve(characters);
  defenders_.reserve(characters);
  everybody_.reserve(characters);
  for (std::vector<uint32_t>& opponents : opponents_) opponents.reserve(characters);
}

// A fatal exit unwinds past the main loop, which then never calls `exit`.
gmGameTaskGame::~gmGameTaskGame() {
  // After a normal `exit` the pointer is null, so the teardown does not run twice.
  if (currentFight == this) gmGameTaskGame::exit();
}

int gmGameTaskGame::init(int param) {
  currentFight = this;
  fightResources_ = std::make_unique<gmFight>();
  fightResources_->load(findDataFile("fight.def"));
  getKeySystem().installStandardDevices();

  if (param != kBuildFight || !buildFight()) return next(kLeaveToTitleMenu);
  // A pause that a round-start state asked for does not count.
  clearPause();
  return 0;
}

int gmGameTaskGame::next(int code) {
  if (code == kBuildFight) return buildFight() ? 0 : next(kLeaveToTitleMenu);
  if (code != kLeaveToTitleMenu) return 0;
  setNextTask(TaskKind::Title, toCode(ScreenResult::TitleMenu));
  return kTaskEnded;
}

// The order matters. The players, the stage pointer and the index only refer to objects, so they
// are emptied before the lists that own these are. The resources go after the life bar and the
// objects, which may still point into them.
void gmGameTaskGame::exit() {
  hitDefs.clear();
  lifebarScreen_.reset();
  players = {};
  stage_ = nullptr;
  index_ = {};
  pendingTasks_.clear();
  deleteMicroTasks();
  fightResources_.reset();

  getCamera().stopShake();
  getKeySystem().key[0].facing = 1;
  clearPause();
  clearTint();
  currentFight = nullptr;
}

// Unlike `addObject`, this skips the pending list and the bounds, so the object is there from the
// first frame. The task list owns it, and the pointer stays good when that list grows.
template <typename T>
T* gmGameTaskGame::enlist() {
  sMicroTask_Base& object = *microTasks_.emplace_back(std::make_unique<T>());
  index_.add(object);
  return static_cast<T*>(&object);
}

bool gmGameTaskGame::buildFight() {
  if (!loadStage()) return false;

  // Player 2 is listed first: it acts first, and player 1 is drawn over it.
  players[1] = enlist<gmChara>();
  players[0] = enlist<gmChara>();
  if (!loadFighter(0) || !loadFighter(1)) return false;
  // Both fighters are loaded before either starts, since starting a round can run a fighter's
  // states.
  for (const int side : {0, 1}) players[side]->startRound(stage_, side);

  lifebarScreen_ = std::make_unique<LifebarScreen>(*fightResources_, *players[0], *players[1]);
  return true;
}

bool gmGameTaskGame::loadStage() {
  const std::vector<std::string>& paths = getSelectDef().stagePaths;
  if (paths.empty()) {
    console::print("Cannot start the fight: the roster lists no stage.\n");
    return false;
  }

  stage_ = enlist<gmStage>();
  stage_->setPriority(kStagePriority);
  stage_->setHost(this);
  // A stage that does not load is still a floor to fight on.
  stage_->load(findDataFile(paths[pickStage(static_cast<int>(paths.size()))]), kStageLoadAll);
  return true;
}

bool gmGameTaskGame::loadFighter(int side) {
  const int rosterIndex = gmSelectResult.slot[side];
  // The selected slot may match no roster entry, which ends the building here with a message.
  const gmSelCharaData* entry = getSelectDef().findCharacter(rosterIndex);
  if (!entry) {
    console::print("Cannot start the fight: the roster has no character %d for player %d.\n",
                   rosterIndex, side + 1);
    return false;
  }

  gmChara& fighter = *players[side];
  fighter.paletteNo = selectedPalette[side];
  if (fighter.load(findDataFile(entry->defPath), LOAD_EVERYTHING) != 0) {
    console::print("Cannot start the fight: the character [%s] of player %d did not load.\n",
                   entry->defPath, side + 1);
    return false;
  }
  // Side 0 is loaded first, so player 1 gets the lower id, counting from 32.
  fighter.id = newPlayerId();
  return true;
}
