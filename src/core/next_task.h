#pragma once

enum class TaskKind { None, Title, Fight, Quit };

/// Names the task that the main loop creates once the running one has ended, and the parameter for
/// its `init`. The request stands until the next one.
void setNextTask(TaskKind kind, int param);

TaskKind getNextTaskKind();
int getNextTaskParam();
