/*
 * Draws a text at its element's point, to the side that the alignment asks for, after switching
 * the font to the element's bank.
 */
#include "graphics/text_element.h"

#include "graphics/font.h"

void drawTextElement(const gmTextElement& element, std::string_view text) {
  if (!element.font) return;
  gmFnt& font = *element.font;
  font.setPaletteBank(element.bank);
  switch (element.alignment) {
    case kAlignLeft: return font.drawLeft(element.x, element.y, text);
    case kAlignCentre: return font.drawCentered(element.x, element.y, text);
    case kAlignRight: return font.drawRight(element.x, element.y, text);
    default: return;
  }
}
