/*
 * Writes an archive header, then each sprite as a padded subheader followed by its image, if it
 * stores one.
 */
#include "pack/sprite_file.h"

#include "pack/pcx.h"
#include "platform/byte_writer.h"

namespace pack {
namespace {

constexpr size_t kCountOffset = 20;
constexpr size_t kPaletteFlagOffset = 32;
constexpr size_t kHeaderSize = 512;
constexpr size_t kSubheaderSize = 32;

void writeEntry(std::string& out, const Sprite& sprite) {
  const std::string image = sprite.link ? "" : encodePcx(sprite.image, sprite.palette);
  // Both offsets rest on the size before the subheader is written. A first image of 1000 bytes
  // starts at 544, and the next entry at 1544.
  const size_t imageOffset = out.size() + kSubheaderSize;
  appendU32(out, imageOffset + image.size());
  appendU32(out, image.size());
  appendU16(out, sprite.axisX);
  appendU16(out, sprite.axisY);
  appendU16(out, sprite.group);
  appendU16(out, sprite.number);
  // Positions count from 1, which leaves 0 free to mean no link.
  appendU16(out, sprite.link.value_or(0));
  appendU8(out, sprite.samePalette);
  out.resize(imageOffset);
  out += image;
}

}  // namespace

std::string encodeSpriteArchive(const std::vector<Sprite>& sprites, Recolour recolour) {
  std::string out = "Velmora sprites";
  out.resize(kCountOffset);
  appendU32(out, sprites.size());
  out.resize(kPaletteFlagOffset);
  appendU32(out, static_cast<int>(recolour));
  out.resize(kHeaderSize);
  for (const Sprite& sprite : sprites) writeEntry(out, sprite);
  return out;
}

}  // namespace pack
