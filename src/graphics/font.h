#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/def_map.h"
#include "core/text_lines.h"
#include "graphics/palette.h"
#include "graphics/sprite.h"

/// Where a character lies in a font's image, which is one row of cells.
struct sGlyph {
  uint16_t x = 0;
  uint16_t width = 0;
};

/// A bitmap font of single-byte characters. Text goes straight onto the render target: blend mode,
/// tint and clip window do not apply.
class gmFnt : public LineHandler {
 public:
  /// Returns 1, or -1 and leaves the font empty.
  int load(const Path& path);
  /// The same for a file that is in memory already.
  int loadFromStream(std::string_view file);
  /// Drops the image and the glyphs.
  void free();

  /// Never stops the reading.
  int handleLine(std::string_view line) override;

  // (x, y) is in pixels from the screen's top left corner, and y is the baseline of the first line.
  // A block of lines is aligned by its widest; the lines in it all start in one column.
  void drawLeft(int x, int y, std::string_view text) const;
  void drawCentered(int x, int y, std::string_view text) const;
  void drawRight(int x, int y, std::string_view text) const;

  /// Draws one character with the top left of its cell at (x, y), and returns its advance.
  int drawChar(int x, int y, int code) const;

  /// The width of the widest line, with the spacing after its last character.
  int getTextWidth(std::string_view text) const;

  /// Recolours the text. Bank 0 is the last `Colors` entries of the font's palette, bank 1 the
  /// block below them, and so on.
  void setPaletteBank(int bank);
  int bank() const { return bank_; }

 private:
  enum class Section { None, Def, Map };

  struct Pair {
    int x = 0;
    int y = 0;
  };

  void beginGlyphSection();
  void readDefinition(std::string_view line);
  void readGlyph(std::string_view line);
  Pair definedPair(std::string_view key) const;
  const sGlyph* findGlyph(int code) const;
  int advanceOf(int code) const;

  gmSprite image_;
  std::array<std::optional<sGlyph>, 256> glyphs_;
  Palette savedPalette_{};
  Pair size_;
  Pair spacing_;
  Pair offset_;
  int coloursPerBank_ = 1;
  int bank_ = 0;

  sDefMap definitions_;
  Section section_ = Section::None;
  bool fixed_ = false;
  /// Where the next glyph of a fixed font lies.
  int penX_ = 0;
};
