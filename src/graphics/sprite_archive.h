#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "graphics/palette.h"
#include "graphics/sprite.h"
#include "platform/path.h"

class ArchiveDecoder;

/// The group of a character's portraits, which is all that the select screens need.
constexpr int kPortraitGroup = 9000;

/// The images of a sprite archive file (.sff). Pointers to its sprites last until it is loaded
/// again or destroyed.
class gmSpriteArchive {
 public:
  gmSpriteArchive() = default;
  gmSpriteArchive(const gmSpriteArchive&) = delete;
  gmSpriteArchive& operator=(const gmSpriteArchive&) = delete;

  /// Replaces the content with the file's. Without `loadAll` only the portraits are decoded.
  /// Returns the header's entry count, or -1 if that is below 1 or there is no header. A link to a
  /// position below 1 is fatal.
  int load(const Path& path, bool loadAll = true);
  /// The same for a file that is in memory already.
  int loadFromStream(std::string_view file, bool loadAll = true);

  /// The first sprite with these numbers that has an image, or null.
  gmSprite* findSprite(int group, int number) const;
  /// The entry at a position in the file, or null.
  gmSprite* getSprite(int index);

  /// Recolours the archive for a fighter: every image wholly if the file asks for that, and
  /// otherwise colours 249 to 254 of the images that share a palette.
  void applyPalette(const Palette& palette);

 private:
  void clear();
  void readEntries(std::string_view file, int count, bool loadAll);
  void attachImage(gmSprite& sprite, std::string_view entry, ArchiveDecoder& decoder);
  void indexSprites();

  std::vector<gmSprite> sprites_;
  std::unordered_map<uint64_t, gmSprite*> spritesByKey_;
  bool paletteFlag_ = false;
};
