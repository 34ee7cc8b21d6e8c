#pragma once

#include <string_view>

/// In the order of the title menu.
enum class GameMode {
  Arcade,
  Versus,
  TeamArcade,
  TeamVersus,
  TeamCooperative,
  Survival,
  SurvivalCooperative,
  Training,
  Watch,
};

constexpr int kGameModeCount = static_cast<int>(GameMode::Watch) + 1;

/// The mode whose character select screen was opened last; Arcade at start-up.
GameMode getGameMode();
void setGameMode(GameMode mode);

/// The title of the mode's character select screen.
std::string_view gameModeName(GameMode mode);
