/*
 * Reads the places, fonts and alignments of the select screen's faces and texts from the pack,
 * with a fallback for each missing value. readSelectLayout puts the whole together from two sides,
 * told apart by their key prefix, and from single texts. Each text goes through readTextElement.
 */
#include "frontend/select_layout.h"

#include <string>

#include "graphics/screen.h"
#include "platform/numbers.h"

namespace {

gmTextElement readTextElement(const gmMotif& pack, const std::string& prefix) {
  const PackSection info(pack, kSelectSection);
  // A look that the pack does not define asks for font -1. If findFont has none to give,
  // ActiveText stays with its first look.
  const int fontNo = info.getInt(prefix + ".font", 0, -1);
  return {.font = pack.findFont(fontNo),
          .x = info.getInt(prefix + ".offset", 0, 0),
          .y = info.getInt(prefix + ".offset", 1, 0),
          .fontNo = fontNo,
          .bank = info.getInt(prefix + ".font", 1, 0),
          .alignment = info.getInt(prefix + ".font", 2, kAlignCentre)};
}

// All looks of the caption stand at one place, whatever their offsets say.
gmTextElement readStageText(const gmMotif& pack, const std::string& prefix) {
  const PackSection info(pack, kSelectSection);
  gmTextElement text = readTextElement(pack, prefix);
  // This replaces the offset just read, so a prefix such as stage.done contributes only its font,
  // bank and alignment.
  text.x = truncToInt(info.getFloat("stage.pos", 0, kScreenCentreX));
  text.y = truncToInt(info.getFloat("stage.pos", 1, kScreenHeight / 2.0f));
  return text;
}

// Without keys from the pack, both faces stand at 18,13 and differ only in facing: 1 for p1, and
// -1, so mirrored, for p2.
SelectLayout::Side readSide(const gmMotif& pack, const std::string& side, int defaultFacing) {
  const PackSection info(pack, kSelectSection);
  return {.face = {.x = info.getInt(side + ".face.offset", 0, 18),
                   .y = info.getInt(side + ".face.offset", 1, 13),
                   .scaleX = info.getFloat(side + ".face.scale", 0, 1),
                   .scaleY = info.getFloat(side + ".face.scale", 1, 1),
                   .facing = info.getInt(side + ".face.facing", 0, defaultFacing)},
          .nameText = readTextElement(pack, side + ".name"),
          .teamItemText = readTextElement(pack, side + ".teammenu.item"),
          .teamItemActiveText = {readTextElement(pack, side + ".teammenu.item.active"),
                                 readTextElement(pack, side + ".teammenu.item.active2")}};
}

}  // namespace

SelectLayout readSelectLayout(const gmMotif& pack) {
  return {.titleText = readTextElement(pack, "title"),
          .sides = {readSide(pack, "p1", 1), readSide(pack, "p2", -1)},
          .stageActiveText = {readStageText(pack, "stage.active"),
                              readStageText(pack, "stage.active2")},
          .stageDoneText = readStageText(pack, "stage.done")};
}
