#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pack/indexed_image.h"
#include "pack/palette.h"

namespace pack {

/// One entry of a sprite archive.
struct Sprite {
  int group = 0;
  int number = 0;
  int axisX = 0;
  int axisY = 0;
  IndexedImage image;
  Palette palette = greyPalette();
  /// The image is shown in the palette of the last entry before it that has its own.
  bool samePalette = false;
  /// When given, no image is stored: the entry shares that of the entry at this 1-based position.
  std::optional<int> link;
};

/// What a character's palette file recolours in an archive.
enum class Recolour {
  SharedAccents = 0,  ///< Indices 249 to 254 of the entries marked `samePalette`.
  Everything = 1,
};

/// A sprite archive (.sff) that holds the entries in the order given.
std::string encodeSpriteArchive(const std::vector<Sprite>& sprites,
                                Recolour recolour = Recolour::Everything);

}  // namespace pack
