/*
 * Holds the current game mode in one variable for the whole program and finds a mode's title by
 * its position in the enum.
 */
#include "selection/game_mode.h"

#include <array>

namespace {

GameMode gameMode = GameMode::Arcade;

constexpr std::array<std::string_view, kGameModeCount> kNames = {
    "Arcade",   "Versus Mode",          "Team Arcade",   "Team Versus", "Team Cooperative",
    "Survival", "Survival Cooperative", "Training Mode", "Watch Mode",
};

}  // namespace

GameMode getGameMode() { return gameMode; }

void setGameMode(GameMode mode) { gameMode = mode; }

// A value outside the enum makes at() throw std::out_of_range.
std::string_view gameModeName(GameMode mode) { return kNames.at(static_cast<size_t>(mode)); }
