#pragma once

#include <memory>

#include "chara/chara.h"

/// Loads the character with this roster index as far as the `LoadFlags` say. Null if the roster has
/// no such entry or the character cannot be loaded.
std::unique_ptr<gmChara> loadPortraitChara(int rosterIndex, int flags);

/// Where and how a side's large portrait is drawn.
struct FacePlacement {
  /// The portrait's axis, in pixels from the screen's top left corner.
  int x = 0;
  int y = 0;
  float scaleX = 1;
  float scaleY = 1;
  /// A negative facing mirrors the portrait.
  int facing = 0;
};

// A character that lacks the portrait draws nothing.
void drawLargePortrait(const gmChara& chara, const FacePlacement& place);
/// `x` counts from the screen's centre.
void drawSmallPortrait(const gmChara& chara, float x, float y);
