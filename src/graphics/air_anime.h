#pragma once

#include <vector>

#include "graphics/air_element.h"

/// One action: frames in the order in which they are shown.
struct gmAirAnime {
  explicit gmAirAnime(int number) : actionNo(number) {}

  int elementCount() const { return static_cast<int>(elements.size()); }

  /// The tick at which frame `index` begins; for `elementCount()`, at which the last one ends.
  int startTick(int index) const { return index > 0 ? elements[index - 1].endTick : 0; }
  int length() const { return startTick(elementCount()); }
  bool isEndless() const { return length() >= kEndlessTicks; }

  /// The frame that follows the last: `loopStart` if there is such a frame, or else the first.
  int loopIndex() const { return loopStart > 0 && loopStart < elementCount() ? loopStart : 0; }

  int actionNo;
  std::vector<gmAirElement> elements;
  int loopStart = 0;
};
