#include "pack/palette.h"

#include "platform/byte_writer.h"

namespace pack {

Palette greyPalette() {
  Palette palette;
  uint8_t level = 0;
  for (Colour& colour : palette) {
    colour = {level, level, level};
    ++level;
  }
  return palette;
}

Palette solidPalette(Colour colour) {
  Palette palette;
  palette.fill(colour);
  return palette;
}

std::string encodePaletteFile(const Palette& palette) {
  std::string out;
  for (auto colour = palette.rbegin(); colour != palette.rend(); ++colour) {
    appendU8(out, colour->red);
    appendU8(out, colour->green);
    appendU8(out, colour->blue);
  }
  return out;
}

}  // namespace pack
