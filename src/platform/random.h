#pragma once

constexpr int kRandomMax = 32767;

/// The next draw, 0 to `kRandomMax`, of the program's one generator. All runs draw alike.
int nextRandom();

/// Starts the sequence again from its first draw.
void restartRandom();
