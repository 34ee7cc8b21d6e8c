#pragma once

#include <span>

#include "selection/game_mode.h"

// What each game mode asks for on the character select screen, as data. The screen runs these steps
// and also draws from them: a pick shows its face and cursors from the moment it is reached, a team
// menu only while it is open.

constexpr int kSideCount = 2;
constexpr int kMaxTeamSize = 4;

/// The steps of all flows. Where two players choose at once, the whole flow goes by one name.
enum SelectSubState {
  SUB_ARCADE_PICK = 3,
  SUB_VERSUS_PICK,
  SUB_TEAMARCADE_MENU,
  SUB_TEAMARCADE_PICK,
  SUB_TEAMARCADE_ENEMYMENU,
  SUB_TEAMVERSUS_BOTH,
  SUB_TEAMCOOP_PICK,
  SUB_TEAMCOOP_ENEMYMENU,
  SUB_SURVIVAL_MENU,
  SUB_SURVIVAL_PICK,
  SUB_SURVIVAL_ENEMYMENU,
  SUB_SURVIVAL_STAGE,
  SUB_SURVIVALCOOP_PICK,
  SUB_SURVIVALCOOP_ENEMYMENU,
  SUB_SURVIVALCOOP_STAGE,
  SUB_TRAINING_PICK1,
  SUB_TRAINING_PICK2,
  SUB_TRAINING_STAGE,
  SUB_WATCH_MENU1,
  SUB_WATCH_PICK1,
  SUB_WATCH_MENU2,
  SUB_WATCH_PICK2,
  SUB_WATCH_STAGE,
};

enum class StepKind {
  PickOne,    ///< One character, in the slot that has the side's number.
  PickTeam,   ///< As many as the side's team size, in the side's four slots.
  TeamMenu,   ///< Sets the side's team size.
  EnemyMenu,  ///< A team menu under the enemy's title. No pick follows it.
  Stage,
};

/// Which of the screen pack's two sets of cursors and sounds a step uses.
enum class PackSet { P1, P2 };

/// What a finished step writes to the selection, beyond the slots and the stage that it chose.
enum class HandOff {
  Nothing,
  PickToSide2,  ///< The side's single pick also becomes side 2's first member.
  AllSlots,     ///< All four of the side's slots, those of cursors that never moved too.
  Side2Fights,  ///< Side 2's first member and its palette move into the slot that fights.
};

struct FlowStep {
  SelectSubState subState;
  StepKind kind;
  int side = 0;
  PackSet set = PackSet::P1;
  HandOff handOff = HandOff::Nothing;

  bool isPick() const { return kind == StepKind::PickOne || kind == StepKind::PickTeam; }
  bool isMenu() const { return kind == StepKind::TeamMenu || kind == StepKind::EnemyMenu; }
  /// The slot of a pick's first cursor.
  int firstSlot() const { return kind == StepKind::PickTeam ? side * kMaxTeamSize : side; }
};

/// A selection ends when a player confirms their last step while the other has reached theirs.
struct SelectFlow {
  std::span<const FlowStep> player1;
  std::span<const FlowStep> player2{};
  /// A flow with neither this nor a stage step fights on the stage of the selection before it.
  bool randomStage = false;
  bool enemyMenuLacksTurns = false;
  bool menusBehindGrid = false;
  /// Side 2's first member is picked from player 2's start cell, not from the first cell.
  bool side2HasStartCell = false;
};

const SelectFlow& selectFlowOf(GameMode mode);
