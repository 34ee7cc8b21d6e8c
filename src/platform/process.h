#pragma once

/// Carries a fatal exit up to the entry function, which stops the mixer's thread before the process
/// ends with `status`.
struct FatalExit {
  int status;
};

/// Ends the program in the middle of a frame, after an error in its data that it cannot go on from.
[[noreturn]] void fatalExit(int status = 1);

/// SDL turns SIGINT and SIGTERM into events, which nobody reads. This makes them fatal again.
void restoreDefaultSignals();
