/*
 * Builds simple palettes and turns colours into bytes, with one function fixing the channel order
 * for single colours and whole files.
 */
#include "pack/palette.h"

#include <algorithm>

#include "platform/byte_writer.h"

namespace pack {

Palette greyPalette() {
  Palette palette;
  uint8_t level = 0;
  for (Colour& colour : palette) {
    colour = {level, level, level};
    // The last increment wraps from 255 to 0, after the final entry has been set.
    ++level;
  }
  return palette;
}

Palette solidPalette(Colour colour) {
  Palette palette;
  palette.fill(colour);
  return palette;
}

void appendColour(std::string& out, Colour colour) {
  for (const uint8_t channel : {colour.red, colour.green, colour.blue}) appendU8(out, channel);
}

std::string encodePaletteFile(const Palette& palette) {
  std::string out;
  std::for_each(palette.rbegin(), palette.rend(),
                [&](Colour colour) { appendColour(out, colour); });
  return out;
}

}  // namespace pack
