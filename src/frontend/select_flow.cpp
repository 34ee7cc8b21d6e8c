/*
 * Holds the steps of each game mode as constant tables and looks up the flow for a mode. A flow
 * has a list for each player; where only player 1 has one, it may hold steps for either side. The
 * steps are listed in the order in which they are asked. A step names the side it fills and the
 * pack set it shows, and the two need not agree.
 */
#include "frontend/select_flow.h"

#include <array>

namespace {

using enum StepKind;
using enum PackSet;
using enum HandOff;

constexpr FlowStep kArcade[] = {
    {SUB_ARCADE_PICK, PickOne, 0, P1, PickToSide2},
};

constexpr FlowStep kVersus1[] = {
    {SUB_VERSUS_PICK, PickOne, 0, P1},
    {SUB_VERSUS_PICK, Stage},
};
// The stage step names side 1 because PickToSide2 hands over the pick of the step's own side. The
// default of 0 would hand over player 1's.
constexpr FlowStep kVersus2[] = {
    {SUB_VERSUS_PICK, PickOne, 1, P2},
    {.subState = SUB_VERSUS_PICK, .kind = Stage, .side = 1, .handOff = PickToSide2},
};

constexpr FlowStep kTeamArcade[] = {
    {SUB_TEAMARCADE_MENU, TeamMenu, 0, P1},
    {SUB_TEAMARCADE_PICK, PickTeam, 0, P1, AllSlots},
    {SUB_TEAMARCADE_ENEMYMENU, EnemyMenu, 1, P2},
};

// Both players' stage steps carry Side2Fights, since either player may give the confirmation that
// ends the selection.
constexpr FlowStep kTeamVersus1[] = {
    {SUB_TEAMVERSUS_BOTH, TeamMenu, 0, P1},
    {SUB_TEAMVERSUS_BOTH, PickTeam, 0, P1},
    {.subState = SUB_TEAMVERSUS_BOTH, .kind = Stage, .handOff = Side2Fights},
};
// Player 2's team menu plays the sounds of player 1's.
constexpr FlowStep kTeamVersus2[] = {
    {SUB_TEAMVERSUS_BOTH, TeamMenu, 1, P1},
    {SUB_TEAMVERSUS_BOTH, PickTeam, 1, P2},
    {.subState = SUB_TEAMVERSUS_BOTH, .kind = Stage, .handOff = Side2Fights},
};

constexpr FlowStep kTeamCooperative[] = {
    {SUB_TEAMCOOP_PICK, PickTeam, 0, P1},
    {SUB_TEAMCOOP_ENEMYMENU, EnemyMenu, 1, P2},
};

constexpr FlowStep kSurvival[] = {
    {SUB_SURVIVAL_MENU, TeamMenu, 0, P1},
    {SUB_SURVIVAL_PICK, PickTeam, 0, P1},
    {SUB_SURVIVAL_ENEMYMENU, EnemyMenu, 1, P2},
    {SUB_SURVIVAL_STAGE, Stage},
};

constexpr FlowStep kSurvivalCooperative[] = {
    {SUB_SURVIVALCOOP_PICK, PickTeam, 0, P1},
    {SUB_SURVIVALCOOP_ENEMYMENU, EnemyMenu, 1, P2},
    {SUB_SURVIVALCOOP_STAGE, Stage},
};

constexpr FlowStep kTraining[] = {
    {SUB_TRAINING_PICK1, PickOne, 0, P1},
    {SUB_TRAINING_PICK2, PickOne, 1, P2, PickToSide2},
    {SUB_TRAINING_STAGE, Stage},
};

constexpr FlowStep kWatch[] = {
    {SUB_WATCH_MENU1, TeamMenu, 0, P1},
    {SUB_WATCH_PICK1, PickTeam, 0, P1, AllSlots},
    {SUB_WATCH_MENU2, TeamMenu, 1, P2},
    {SUB_WATCH_PICK2, PickTeam, 1, P1, AllSlots},
    {.subState = SUB_WATCH_STAGE, .kind = Stage, .handOff = Side2Fights},
};

// In the order of `GameMode`.
constexpr std::array<SelectFlow, kGameModeCount> kFlows = {{
    {.player1 = kArcade, .randomStage = true},
    {.player1 = kVersus1, .player2 = kVersus2},
    {.player1 = kTeamArcade, .randomStage = true},
    {.player1 = kTeamVersus1, .player2 = kTeamVersus2},
    {.player1 = kTeamCooperative},
    {.player1 = kSurvival, .enemyMenuLacksTurns = true},
    {.player1 = kSurvivalCooperative, .enemyMenuLacksTurns = true},
    {.player1 = kTraining},
    {.player1 = kWatch, .menusBehindGrid = true, .side2HasStartCell = true},
}};

}  // namespace

// A mode added to the count without a row in kFlows gets an empty flow, as the array fills up
// missing rows. at() throws only for a value beyond the count.
const SelectFlow& selectFlowOf(GameMode mode) { return kFlows.at(static_cast<size_t>(mode)); }
