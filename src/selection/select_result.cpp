#include "selection/select_result.h"

SelectResult gmSelectResult;
std::array<int, kSelectSlotCount> selectedPalette{};

void setSelectedPalette(int slot, int palette) {
  if (slot >= 0 && slot < kSelectSlotCount) selectedPalette[slot] = palette;
}
