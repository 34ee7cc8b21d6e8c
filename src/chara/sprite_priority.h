#pragma once

#include "platform/numbers.h"

/// The draw priorities of characters and their effects lie in this band, above the stage.
constexpr int kCharaPriorityBand = 0x10000;
/// The band of the effects that are drawn over every character.
constexpr int kOnTopPriorityBand = 0x20000;

/// What a `sprpriority` of 0 becomes within its band.
constexpr int kSprPriorityBias = 256;

/// The draw priority for a script's `sprpriority`.
constexpr int drawPriorityOf(int sprPriority, int band = kCharaPriorityBand) {
  return wrapAdd(sprPriority, kSprPriorityBias) | band;
}

/// The `sprpriority` that a draw priority of either band stands for.
constexpr int sprPriorityOf(int drawPriority) {
  return (drawPriority & (kCharaPriorityBand - 1)) - kSprPriorityBias;
}
