#pragma once

#include <array>

// What the character select screen hands to the versus screen and the fight. Nothing resets it: a
// selection writes what its mode chooses and leaves the rest as an earlier one left it.

/// A slot is one cursor of the select screen. Side 1's members start at slot 0 and side 2's at slot
/// 4, but it is slots 0 and 1 that fight.
constexpr int kSelectSlotCount = 16;

constexpr int kRandomStage = -1;

struct SelectResult {
  /// The roster index of each slot's character.
  std::array<int, kSelectSlotCount> slot{};
  /// An index into the roster's stages, or `kRandomStage`.
  int stage = 0;
};

extern SelectResult gmSelectResult;

/// Each slot's palette, 1 to 12; 0 until one has been chosen.
extern std::array<int, kSelectSlotCount> selectedPalette;

/// A slot that does not exist changes nothing.
void setSelectedPalette(int slot, int palette);
