#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pack {

struct Colour {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;

  bool operator==(const Colour&) const = default;
};

using Palette = std::array<Colour, 256>;

/// The palette in which index i is the grey of brightness i.
Palette greyPalette();

/// The palette in which every index is the same colour.
Palette solidPalette(Colour colour);

/// Appends red, green and blue, a byte each.
void appendColour(std::string& out, Colour colour);

/// A character's 768-byte palette file, which lists the colours from index 255 down to 0.
std::string encodePaletteFile(const Palette& palette);

}  // namespace pack
