/*
 * Lays out a zero-padded header, the glyph image and the text, in that order. The image is encoded
 * first because its size fixes the text offset: 1000 image bytes put the text at 1064.
 */
#include "pack/font_file.h"

#include "pack/pcx.h"
#include "platform/byte_writer.h"

namespace pack {
namespace {

constexpr size_t kImageFieldOffset = 16;
constexpr size_t kTextFieldOffset = 24;
constexpr size_t kHeaderSize = 64;

}  // namespace

std::string encodeFont(const IndexedImage& glyphs, const Palette& palette, std::string_view text) {
  const std::string image = encodePcx(glyphs, palette);
  std::string out = "Velmora font";
  out.resize(kImageFieldOffset);
  appendU32(out, kHeaderSize);
  out.resize(kTextFieldOffset);
  appendU32(out, kHeaderSize + image.size());
  out.resize(kHeaderSize);
  return out.append(image).append(text);
}

}  // namespace pack
