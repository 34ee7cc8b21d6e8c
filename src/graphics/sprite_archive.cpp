/*
 * Turns the bytes of a sprite archive into a vector of sprites in file order and a map from group
 * and number to those sprites. A load clears the old content, checks the header, follows the chain
 * of entries, gives surfaces to the wanted ones and builds the map last. The map points into the
 * vector, so the vector must not grow once the map is built. A linked entry shares its target's
 * surface, so recolouring one recolours both.
 */
#include "graphics/sprite_archive.h"

#include <iterator>
#include <new>
#include <optional>

#include "graphics/decode.h"
#include "graphics/dump.h"
#include "graphics/entry_chain.h"
#include "platform/byte_reader.h"
#include "platform/console.h"
#include "platform/file.h"
#include "platform/numbers.h"
#include "platform/process.h"

namespace {

constexpr size_t kCountOffset = 20;
constexpr size_t kPaletteFlagOffset = 32;

constexpr size_t kSubheaderSize = 32;
constexpr size_t kLengthOffset = 4;
constexpr size_t kAxisOffset = 8;

/// The colours that a fighter's palette replaces in an archive without the palette flag.
constexpr int kFirstAccentColour = 249;
constexpr int kAccentColourCount = 6;

// The cast to 32 bits keeps a negative number out of the group's half: group 1, number -1 gives
// 0x00000001FFFFFFFF.
uint64_t keyOf(int group, int number) {
  return uint64_t{static_cast<uint32_t>(group)} << 32 | static_cast<uint32_t>(number);
}

// The reads advance through the entry, so their order is the layout: the axis at bytes 8 and 10,
// the group at 12, the number at 14, the link at 16, the flag at 18.
gmSprite readSubheader(std::string_view entry) {
  ByteReader in(entry, kAxisOffset);
  gmSprite sprite;
  sprite.axisX = in.i16();
  sprite.axisY = in.i16();
  sprite.group = in.u16();
  sprite.number = in.u16();
  sprite.linkIndex = in.i16();
  sprite.samePalette = in.u8() != 0;
  return sprite;
}

/// The length says no more than this: an image is decoded for as long as its own format runs.
bool isLink(std::string_view entry) { return ByteReader(entry, kLengthOffset).u32() == 0; }

void reportMissingImage(const gmSprite& sprite, std::string_view entry) {
  console::print("Can't create sff(%d:%d) %s\n", sprite.group, sprite.number, SDL_GetError());
  hexDump(entry.substr(0, kSubheaderSize));
}

}  // namespace

int gmSpriteArchive::load(const Path& path, bool loadAll) {
  const std::optional<std::string> file = readFile(path);
  if (!file) console::print("ファイルが開けませんでした。[%s]\n", path.text());
  return loadFromStream(file ? *file : std::string_view(), loadAll);
}

int gmSpriteArchive::loadFromStream(std::string_view file, bool loadAll) {
  clear();
  const int count = ByteReader(file, kCountOffset).i32();
  // A file that could not be read arrives as an empty view and fails here, after the old content
  // is gone.
  if (file.size() < kArchiveHeaderSize || count < 1) return -1;
  paletteFlag_ = ByteReader(file, kPaletteFlagOffset).i32() != 0;
  try {
    readEntries(file, count, loadAll);
    indexSprites();
  } catch (const std::bad_alloc&) {
    clear();
    return -1;
  }
  return count;
}

gmSprite* gmSpriteArchive::findSprite(int group, int number) const {
  const auto found = spritesByKey_.find(keyOf(group, number));
  return found != spritesByKey_.end() ? found->second : nullptr;
}

gmSprite* gmSpriteArchive::getSprite(int index) {
  return isIndexOf(index, std::ssize(sprites_)) ? &sprites_[index] : nullptr;
}

void gmSpriteArchive::applyPalette(const Palette& palette) {
  const auto accents = std::span(palette).subspan(kFirstAccentColour, kAccentColourCount);
  for (const gmSprite& sprite : sprites_) {
    if (!sprite.surface) continue;
    if (paletteFlag_) {
      setPalette(*sprite.surface, palette);
    } else if (sprite.samePalette) {
      // The span holds six colours only, so the third argument puts them at 249; images with their
      // own palette stay as they are.
      setPalette(*sprite.surface, accents, kFirstAccentColour);
    }
  }
}

void gmSpriteArchive::clear() {
  spritesByKey_.clear();
  sprites_.clear();
}

void gmSpriteArchive::readEntries(std::string_view file, int count, bool loadAll) {
  const std::vector<std::string_view> entries = followEntryChain(file, count, kSubheaderSize);
  sprites_.reserve(entries.size());
  ArchiveDecoder decoder(file);
  std::optional<Palette> sharedPalette;
  for (const std::string_view entry : entries) {
    gmSprite& sprite = sprites_.emplace_back(readSubheader(entry));
    // A skipped entry still keeps its place, since links and `getSprite` count positions in the
    // file. A portrait that links to a skipped entry gets no image.
    if (!loadAll && sprite.group != kPortraitGroup) continue;
    attachImage(sprite, entry, decoder);
    if (!sprite.surface) {
      reportMissingImage(sprite, entry);
    } else if (!sprite.samePalette) {
      // The latest decoded image with its own palette supplies the colours for the `samePalette`
      // images after it.
      sharedPalette = getPalette(*sprite.surface);
    } else if (sharedPalette) {
      setPalette(*sprite.surface, *sharedPalette);
    }
  }
}

// `sprite` is the last one so far, so a link to itself or beyond finds no image.
void gmSpriteArchive::attachImage(gmSprite& sprite, std::string_view entry,
                                  ArchiveDecoder& decoder) {
  // Otherwise the report of a missing image could show an error left by an earlier call.
  SDL_ClearError();
  if (!isLink(entry)) {
    sprite.surface = decoder.image(entry.substr(kSubheaderSize));
    return;
  }
  const int target = sprite.linkIndex - 1;
  // A link index of 0 gives -1 and is fatal, while one past the end merely leaves the sprite
  // without a surface.
  if (target < 0) {
    console::print("ssf link error %d %d %x\n", sprites_.size() - 1, target, target);
    fatalExit();
  }
  if (const gmSprite* source = getSprite(target)) sprite.surface = source->surface;
  sprite.linked = sprite.surface != nullptr;
}

void gmSpriteArchive::indexSprites() {
  for (gmSprite& sprite : sprites_) {
    // `try_emplace` keeps the first of several sprites with the same numbers.
    if (sprite.surface) spritesByKey_.try_emplace(keyOf(sprite.group, sprite.number), &sprite);
  }
}
