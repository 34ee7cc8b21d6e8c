/*
 * Flushes output and exits by exception, and resets two signal handlers.
 */
#include "platform/process.h"

#include <csignal>
#include <cstdio>

void fatalExit(int status) {
  std::fflush(stdout);
  throw FatalExit{status};
}

void restoreDefaultSignals() {
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
}
