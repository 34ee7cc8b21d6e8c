#pragma once

#include "platform/numbers.h"

/// The draw priorities of characters and their effects lie in this band, above the stage.
constexpr int kCharaPriorityBand = 0x10000;
/// The band of the effects that are drawn over every character.
constexpr int kOnTopPriorityBand = 0x20000;

/// The draw priority for a script's `sprpriority`.
constexpr int drawPriorityOf(int sprPriority, int band = kCharaPriorityBand) {
  constexpr int kBias = 256;
  return wrapAdd(sprPriority, kBias) | band;
}
