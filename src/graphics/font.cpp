/*
 * Loads a bitmap font, an image and a text description in one file, and draws and measures text
 * with it. Loading decodes the image, then passes the text line by line to `handleLine`, which
 * sends each line to the definitions or the glyphs according to the last heading. Drawing and
 * measuring both take their steps from `advanceOf`, so they agree on widths.
 */
#include "graphics/font.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <utility>

#include "core/def_read_token.h"
#include "graphics/decode.h"
#include "platform/ascii.h"
#include "platform/byte_reader.h"
#include "platform/file.h"
#include "platform/numbers.h"

namespace {

constexpr size_t kHeaderSize = 64;
constexpr size_t kImageFieldOffset = 16;
constexpr size_t kTextFieldOffset = 24;

constexpr std::string_view kDefSection = "Def";
constexpr Uint32 kTransparentIndex = 0;

/// The file from the offset that a header field gives.
std::string_view followHeaderField(std::string_view file, size_t field) {
  // An offset beyond the end gives an empty view; `substr` alone would throw.
  return file.substr(std::min<size_t>(ByteReader(file, field).u32(), file.size()));
}

// Where char is signed, codes from 128 up would otherwise be negative and find no glyph.
int codeOf(char c) { return static_cast<uint8_t>(c); }

/// The character that a glyph line describes; nothing if its number is too big for one.
std::optional<uint8_t> glyphCode(std::string_view line, std::string_view firstToken) {
  constexpr std::string_view kHexPrefix = "0x";
  // The character is taken from the line itself, which must not be empty, and not from the token.
  if (!firstToken.starts_with(kHexPrefix)) return codeOf(line.front());
  const std::string_view digits = firstToken.substr(kHexPrefix.size());
  uint8_t code = 0;
  // "0x41" gives 65, while "0x100" overflows the byte and a bare "0x" has no digits, so both give
  // nothing.
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), code, 16);
  return result.ec == std::errc() ? std::optional(code) : std::nullopt;
}

}  // namespace

// An unreadable file counts as an empty one, which fails the size check after the previous font
// has been freed.
int gmFnt::load(const Path& path) { return loadFromStream(readFile(path).value_or("")); }

int gmFnt::loadFromStream(std::string_view file) {
  free();
  if (file.size() < kHeaderSize) return -1;
  image_.surface = ArchiveDecoder(file).image(followHeaderField(file, kImageFieldOffset));
  if (!image_.surface) return -1;
  // Run-length acceleration would encode the whole image again at every bank switch.
  SDL_SetColorKey(image_.surface.get(), SDL_SRCCOLORKEY, kTransparentIndex);
  // Taken before any bank switch, which overwrites part of the surface's own palette.
  savedPalette_ = getPalette(*image_.surface);

  section_ = Section::None;
  readTextLinesFromStream(*this, followHeaderField(file, kTextFieldOffset));
  size_ = definedPair("Size");
  spacing_ = definedPair("Spacing");
  offset_ = definedPair("Offset");
  coloursPerBank_ = definitions_.getDefInt(kDefSection, "Colors", 0, 1);
  bank_ = 0;
  return 1;
}

void gmFnt::free() {
  image_ = {};
  glyphs_ = {};
}

int gmFnt::handleLine(std::string_view line) {
  if (startsWithIgnoringCase(line, "[Map]")) {
    beginGlyphSection();
  } else if (startsWithIgnoringCase(line, "[Def]")) {
    section_ = Section::Def;
  } else if (section_ == Section::Map) {
    readGlyph(line);
  } else if (section_ == Section::Def) {
    readDefinition(line);
  }
  return 0;
}

void gmFnt::beginGlyphSection() {
  section_ = Section::Map;
  // The type is looked up when the heading is met, and `readGlyph` looks up a fixed font's size,
  // so [Def] has to precede [Map] in the file.
  fixed_ = equalsIgnoringCase(definitions_.getDefString(kDefSection, "Type", 0, ""), "Fixed");
  penX_ = 0;
}

// The list may end at an empty value: no key has a third component, and a missing second one is 0.
void gmFnt::readDefinition(std::string_view line) {
  if (auto entry = FntReadToken(line).readKeyLine()) {
    definitions_.set(kDefSection, entry->key, std::move(entry->values));
  }
}

// glyph: (character | "0x" hexDigits) [x [width]]
void gmFnt::readGlyph(std::string_view line) {
  FntReadToken in(line);
  const std::optional<uint8_t> code = glyphCode(line, in.getToken().text);
  const int x = fixed_ ? penX_ : parseInt(in.getToken().text);
  const int width = fixed_ ? definedPair("Size").x : parseInt(in.getToken().text);
  // The pen moves on even if the code was rejected, so the later cells of a fixed font stay
  // aligned: with width 8 they start at 0, 8, 16.
  penX_ = wrapAdd(x, width);
  if (code) glyphs_[*code] = sGlyph{static_cast<uint16_t>(x), static_cast<uint16_t>(width)};
}

gmFnt::Pair gmFnt::definedPair(std::string_view key) const {
  return {definitions_.getDefInt(kDefSection, key, 0, 0),
          definitions_.getDefInt(kDefSection, key, 1, 0)};
}

void gmFnt::drawLeft(int x, int y, std::string_view text) const {
  // `y` marks the bottom of the first line: with height 8 and y 100, drawing starts at 92.
  Pair pen{x, wrapSub(y, size_.y)};
  for (const char c : text) {
    if (c == '\n') pen.y = wrapAdd(pen.y, wrapAdd(size_.y, spacing_.y));
    pen.x = isLineEnd(c) ? x : wrapAdd(pen.x, drawChar(pen.x, pen.y, codeOf(c)));
  }
}

void gmFnt::drawCentered(int x, int y, std::string_view text) const {
  // The width is that of the widest line and every line starts at the same x, so text of several
  // lines is centred as a block.
  drawLeft(wrapSub(x, getTextWidth(text) / 2), y, text);
}

void gmFnt::drawRight(int x, int y, std::string_view text) const {
  drawLeft(wrapSub(x, getTextWidth(text)), y, text);
}

int gmFnt::drawChar(int x, int y, int code) const {
  if (const sGlyph* glyph = findGlyph(code)) {
    // The offset shifts only the picture, not the advance.
    image_.blit(wrapAdd(x, offset_.x), wrapAdd(y, offset_.y), glyph->width, size_.y, glyph->x, 0);
  }
  return advanceOf(code);
}

int gmFnt::getTextWidth(std::string_view text) const {
  int widest = 0;
  int width = 0;
  for (const char c : text) {
    width = isLineEnd(c) ? 0 : wrapAdd(width, advanceOf(codeOf(c)));
    // Updated at every character, so a last line without a line end counts too.
    widest = std::max(widest, width);
  }
  return widest;
}

void gmFnt::setPaletteBank(int bank) {
  if (bank == bank_ || !image_.surface) return;
  bank_ = bank;
  if (coloursPerBank_ < 1 || coloursPerBank_ > kPaletteSize) return;
  const int shownFirst = kPaletteSize - coloursPerBank_;
  // A bank beyond either end of the palette is the block that starts at index 0.
  const int64_t first =
      bank < 0 ? 0 : std::max<int64_t>(shownFirst - int64_t{bank} * coloursPerBank_, 0);
  setPalette(*image_.surface, std::span(savedPalette_).subspan(first, coloursPerBank_), shownFirst);
}

const sGlyph* gmFnt::findGlyph(int code) const {
  return isIndexOf(code, std::ssize(glyphs_)) && glyphs_[code] ? &*glyphs_[code] : nullptr;
}

int gmFnt::advanceOf(int code) const {
  const sGlyph* glyph = findGlyph(code);
  // A character without a glyph still advances, by the font's default width.
  return wrapAdd(glyph ? glyph->width : size_.x, spacing_.x);
}
