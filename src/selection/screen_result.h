#pragma once

#include <optional>

#include "selection/game_mode.h"

/// Where a screen of the front end leads. It is also the title task's start parameter.
enum class ScreenResult {
  Stay,
  /// The character select screen has one code for each game mode, from here on.
  FirstSelect,
  Options = FirstSelect + kGameModeCount,
  Quit,
  TitleMenu,
  VersusScreen,
  Fight,
};

/// The int that tasks hand to each other.
constexpr int toCode(ScreenResult result) { return static_cast<int>(result); }

/// Opens the character select screen in `mode`.
constexpr ScreenResult selectScreenOf(GameMode mode) {
  return static_cast<ScreenResult>(toCode(ScreenResult::FirstSelect) + static_cast<int>(mode));
}

/// The mode in which `result` opens the character select screen, if that is what it does.
constexpr std::optional<GameMode> gameModeOf(ScreenResult result) {
  if (result < ScreenResult::FirstSelect || result >= ScreenResult::Options) return std::nullopt;
  return static_cast<GameMode>(toCode(result) - toCode(ScreenResult::FirstSelect));
}

/// Where a fight leads once it is over or has been left.
constexpr ScreenResult screenAfterFight(GameMode mode) {
  const bool picksAgain = mode == GameMode::Versus || mode == GameMode::TeamVersus ||
                          mode == GameMode::Training || mode == GameMode::Watch;
  return picksAgain ? selectScreenOf(mode) : ScreenResult::TitleMenu;
}
