/*
 * Places, sounds and draws an element of the screen pack from its keys. The two draw functions get
 * their point from positionOf, then read the font or sprite and hand the work to the text drawer
 * or the pack.
 */
#include "frontend/screen_element.h"

#include "graphics/screen.h"
#include "graphics/text_element.h"
#include "platform/numbers.h"

ScreenPoint positionOf(const gmComp& element) {
  const gmComp* pos = element.findInherited("pos");
  const auto coordinate = [&](int index) {
    return wrapAdd(pos ? pos->getInt("", index, 0) : 0, element.getInt("offset", index, 0));
  };
  // An inherited pos of 10,20 and an offset of 5,-2 give 15,18. Without a pos the offset counts
  // from 0,0.
  return {coordinate(0), coordinate(1)};
}

void playCompSound(const gmComp* element, const gmMotif& pack) {
  if (!element || !element->findChild("snd")) return;
  pack.playSound(element->getInt("snd", 0, -1), element->getInt("snd", 1, -1));
}

void drawCompText(const gmComp* element, const gmMotif& pack,
                  std::optional<std::string_view> text) {
  if (!element) return;
  const ScreenPoint at = positionOf(*element);
  const int fontNo = element->getInt("font", 0, -1);
  drawTextElement({.font = pack.findFont(fontNo),
                   .x = at.x,
                   .y = at.y,
                   .fontNo = fontNo,
                   .bank = element->getInt("font", 1, 0),
                   .alignment = element->getInt("font", 2, kAlignLeft)},
                  text.value_or(element->getString("text", 0, "")));
}

void drawCompSprite(const gmComp* element, const gmMotif& pack, float dx, float dy) {
  if (!element) return;
  const ScreenPoint at = positionOf(*element);
  // Sprites count x from the screen's centre and texts from its left edge, so the centre is taken
  // off only here.
  pack.drawSprite(element->getInt("spr", 0, -1), element->getInt("spr", 1, -1),
                  static_cast<float>(at.x) + dx - kScreenCentreX, static_cast<float>(at.y) + dy);
}
