#pragma once

#include <string_view>

class gmFnt;

/// Which end of a text lies at its point. Files give these numbers; any other draws nothing.
constexpr int kAlignRight = -1;
constexpr int kAlignCentre = 0;
constexpr int kAlignLeft = 1;

/// Where and how a text is drawn.
struct gmTextElement {
  /// Null if there is nothing to draw.
  gmFnt* font = nullptr;
  int x = 0;
  /// The baseline of the first line.
  int y = 0;
  /// The number under which the owner found the font.
  int fontNo = -1;
  int bank = 0;
  int alignment = kAlignCentre;
};

/// Switches the element's font to its bank and draws `text`.
void drawTextElement(const gmTextElement& element, std::string_view text);
