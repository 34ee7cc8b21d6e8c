/*
 * Keeps the request in two variables that are overwritten together; reading them does not clear
 * them.
 */
#include "core/next_task.h"

namespace {

TaskKind nextTaskKind = TaskKind::None;
int nextTaskParam = 0;

}  // namespace

void setNextTask(TaskKind kind, int param) {
  nextTaskKind = kind;
  nextTaskParam = param;
}

TaskKind getNextTaskKind() { return nextTaskKind; }

int getNextTaskParam() { return nextTaskParam; }
