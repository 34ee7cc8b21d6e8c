#pragma once

#include <optional>
#include <string_view>

#include "frontend/comp.h"
#include "frontend/motif.h"

// An element is a node of the screen pack's tree with keys such as `snd`, `font` or `spr` below it.
// A null element, or one that lacks what is needed, shows and plays nothing.

/// In pixels from the screen's top left corner.
struct ScreenPoint {
  int x = 0;
  int y = 0;
};

/// The nearest `pos` on the way up from the element, moved by the element's own `offset`.
ScreenPoint positionOf(const gmComp& element);

void playCompSound(const gmComp* element, const gmMotif& pack);

/// Draws `text`, or else the element's own.
void drawCompText(const gmComp* element, const gmMotif& pack,
                  std::optional<std::string_view> text = std::nullopt);

/// Draws under the render state in force. An `anim` key is not played.
void drawCompSprite(const gmComp* element, const gmMotif& pack, float dx = 0, float dy = 0);
