/*
 * Defines the globals that carry a selection's picks, and the range-checked write to palettes.
 */
#include "selection/select_result.h"

#include "platform/numbers.h"

SelectResult gmSelectResult;
std::array<int, kSelectSlotCount> selectedPalette{};

void setSelectedPalette(int slot, int palette) {
  if (isIndexOf(slot, kSelectSlotCount)) selectedPalette[slot] = palette;
}
