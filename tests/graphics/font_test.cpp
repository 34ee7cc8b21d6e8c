/*
 * Builds font files in memory from a strip of letters and a definition text, draws with them and
 * compares what appears on the screen. The expected drawings give the left column and top row,
 * then the rows of letters with a slash between them. The y passed to a draw call is the bottom of
 * the first line, so glyphs two rows high drawn at 10 start at row 8.
 */
#include "graphics/font.h"

#include <gmock/gmock.h>

#include <climits>

#include "art.h"
#include "graphics/render_state.h"
#include "graphics/text_element.h"
#include "pack/font_file.h"
#include "support/temp_dir.h"

namespace {

std::string fontFile(std::string_view text, std::string_view glyphs = "aabbcc/a.b.c.") {
  return pack::encodeFont(letterImage(glyphs), letterPalette(), text);
}

gmFnt fontOf(std::string_view text, std::string_view glyphs = "aabbcc/a.b.c.") {
  gmFnt font;
  // A gtest ASSERT needs a function that returns void, so a failed load is only noted here and the
  // font is returned all the same.
  EXPECT_EQ(font.loadFromStream(fontFile(text, glyphs)), 1);
  return font;
}

constexpr std::string_view kSpaced = "[Def]\nSize = 3,2\nSpacing = 1,1\n[Map]\nA 0 2\nB 2 1\nC 4 2";

TEST(Font, MapsCharactersAsItsTextSays) {
  // In the first case the type is "fixed", so the numbers after a character are ignored and the
  // lines count off cells: B, 0x100 and A take cells 0, 1 and 2, and A shows "cc". In the fifth
  // the empty Size leaves 3,1 in force, 65538 wraps to column 2, and the unmapped A still advances
  // by 3: 10 + 3 - 2 = 11.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"[Def]\nSize = 2,2\nType = fixed\n[Map]\nB\n0x100\nA 0 1", "10,8 ccaa/c.a."},
      {"[def]\nSize = 2,1\ntype = Fixed\n[map]\nA 4 1\nB 0 3", "10,9 caab"},
      {"[Map]\nA 4 1\n[Def]\nSize = 2,1\nType = Fixed", "10,9 c"},
      {"[Def]\nSize = 1,1\n[Map]\nA 0 1\n0x41 2 2\n0X42 4 2", "10,9 bb"},
      {"[Def]\nSize = 3,1\nOffset = -2,5\nSize =\n[Map]\nB 65538 1", "11,14 b"},
      {"[Def]\nSize=2,2\n[Map]\nA 0 2", ""},
      {"[Def]\nSize = 2 2\n[Map]\nA 0 2", ""},
      {"Size = 2,2\n[Map]\nA 0 2", ""},
  };
  for (const auto& [text, drawing] : cases) {
    fontOf(text).drawLeft(10, 10, "AB");
    EXPECT_EQ(takeDrawing(), drawing) << text;
  }
}

TEST(Font, AlignsABlockByItsWidestLine) {
  gmFnt font = fontOf(kSpaced);
  EXPECT_EQ(font.getTextWidth(""), 0);
  // B takes 1 + 1 and the unmapped \xFF takes the full size, 3 + 1, which makes 6. The \r goes
  // back to the start of the line, so C adds nothing.
  EXPECT_EQ(font.getTextWidth("A\nB\xFF\rC"), 6);

  // The widest line, "AB", takes 3 + 2 = 5 columns, so the block starts at 20, 20 - 5 / 2 = 18 or
  // 20 - 5 = 15. C keeps to the left edge of the block in all three.
  const std::pair<int, std::string> cases[] = {
      {kAlignLeft, "20"}, {kAlignCentre, "18"}, {kAlignRight, "15"}};
  for (const auto& [alignment, left] : cases) {
    drawTextElement({.font = &font, .x = 20, .y = 10, .alignment = alignment}, "AB\nC");
    EXPECT_EQ(takeDrawing(), left + ",8 aa.b/a..b/..../cc../c...");
  }
  // Nothing is drawn with this alignment, yet the element's bank has reached the font.
  drawTextElement({.font = &font, .x = 20, .y = 10, .bank = 3, .alignment = 2}, "A");
  drawTextElement({.x = 20, .y = 10}, "A");
  EXPECT_EQ(takeDrawing(), "");
  EXPECT_EQ(font.bank(), 3);
}

TEST(Font, IgnoresTheRenderStateButNotTheScreensEdge) {
  setBlendMode(BLEND_FILL);
  setTransparent(false);
  setClipRect(100, 100, 1, 1);
  const gmFnt font = fontOf(kSpaced);
  // A loses its first column to the screen's edge. The \r returns to -1 and two spaces of 4
  // columns each put B at 7.
  font.drawLeft(-1, 2, "AC\r  B");
  font.drawRight(INT_MIN + 1000, INT_MAX - 1000, "A\nA");
  EXPECT_EQ(takeDrawing(), "0,0 a.cc...b/..c....b");
}

TEST(Font, BanksWalkDownThePaletteAndStopAtItsStart) {
  // A bank moves each colour down by bank * colours: 0xF1 - 9 * 16 = 97, which is 'a'. What would
  // fall below 1 stops there, and so does a negative bank. With 0, -4 or 257 colours the bank
  // changes nothing.
  const struct {
    std::string colours;
    int bank;
    std::string shown;
  } cases[] = {
      {"16", 1, "\xE1"},       {"16", 9, "a"},     {"16", 16, "\x01"},
      {"16", INT_MAX, "\x01"}, {"16", -1, "\x01"}, {"16", INT_MIN, "\x01"},
      {"0", 1, "\xF1"},        {"-4", 1, "\xF1"},  {"257", 1, "\xF1"},
  };
  for (const auto& [colours, bank, shown] : cases) {
    gmFnt font = fontOf("[Def]\nSize = 1,1\nColors = " + colours + "\n[Map]\nA 0 1", "\xF1");
    font.setPaletteBank(bank);
    font.drawLeft(0, 1, "A");
    // Bank 0 must bring back the file's own colours, so shifts do not add up from one call to the
    // next.
    font.setPaletteBank(0);
    font.drawLeft(1, 1, "A");
    EXPECT_EQ(takeDrawing(), "0,0 " + shown + "\xF1") << colours << " " << bank;
  }
}

TEST(Font, IsEmptyAfterAFailedLoad) {
  const TempDir dir;
  const std::string good = fontFile(kSpaced);
  for (const Path& path : {dir.path("none"), dir.write("short", good.substr(0, 63)),
                           dir.write("imageless", patched(good, 16, 0xFFFFFFFF))}) {
    gmFnt font;
    // The good load comes first, so that an empty font afterwards can only be the work of the
    // failed one.
    ASSERT_EQ(font.load(dir.write("good", good)), 1);
    EXPECT_EQ(font.load(path), -1);
    font.setPaletteBank(1);
    font.drawLeft(10, 10, "A");
    EXPECT_EQ(takeDrawing(), "");
  }
  EXPECT_EQ(gmFnt().loadFromStream(patched(good, 24, 0xFFFFFFFF)), 1);
}

}  // namespace
