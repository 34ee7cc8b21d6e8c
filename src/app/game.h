#pragma once

#include <memory>

#include "core/game_task.h"
#include "core/next_task.h"

/// The exit status when the program cannot start. Nothing is printed then.
constexpr int kStartFailed = -1;

/// Starts SDL, the mixer and the renderer, and gives scripts their controllers.
[[nodiscard]] bool initSystem();
/// Undoes as much of `initSystem` as was done.
void shutdownSystem();

/// The game's tasks, for the main loop.
std::unique_ptr<gmGameTask> createTask(TaskKind kind);

/// Opens the window and plays from the title menu until the user quits. Returns the exit status.
int runGame();
