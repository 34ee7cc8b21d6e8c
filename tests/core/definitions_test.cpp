/*
 * Checks how definition files are read: cutting lines into tokens, storing values under a section
 * and a key, and finding the data files they name. `tokensOf` writes a line's tokens as one
 * string, so that the formats can be compared on the same input. The path test works on real files
 * in a temporary folder.
 */
#include <gmock/gmock.h>

#include "core/data_path.h"
#include "core/def_map.h"
#include "core/def_read_token.h"
#include "platform/console.h"
#include "support/temp_dir.h"

namespace {

using testing::ElementsAre;

/// Every token of a line, with strings in quotes and sections in brackets.
template <typename Reader>
std::string tokensOf(std::string_view line) {
  Reader reader(line);
  std::string all;
  // A token of another kind must stay in the reader, as the next call fetches it.
  while (!reader.expectToken(TokenKind::End)) {
    const Token& token = reader.getToken();
    if (token.kind == TokenKind::String) {
      all += '"' + token.text + "\"|";
    } else {
      all += token.kind == TokenKind::Section ? '[' + token.text + "]|" : token.text + '|';
    }
  }
  return all;
}

TEST(DefReadToken, EachFormatHasItsOwnWords) {
  // The first bracket after \x83 is the second byte of a character, so the section ends at the
  // next one. The last quote is left open and takes the rest of the line in the formats that know
  // strings.
  constexpr std::string_view kLine = "[ A\x83]] Key=Va\"L\", \"B c";
  EXPECT_EQ(tokensOf<CharaReadToken>(kLine), "[ A\x83]]|key|=|va\"l\"|,|\"B c\"|");
  EXPECT_EQ(tokensOf<CmdReadToken>(kLine), "[ A\x83]]|Key|=|Va\"L\"|,|\"B c\"|");
  EXPECT_EQ(tokensOf<FntReadToken>(kLine), "[ A\x83]]|Key=Va\"L\"|,|\"B|c|");
  EXPECT_EQ(tokensOf<StageReadToken>(kLine), "[ A\x83]]|Key|=|Va|L|,|B c|");
}

TEST(DefReadToken, AValueListEndsWhereThePatternBreaks) {
  // After 3 a comma is expected but 4 follows, so the list stops there. In the next two lines a
  // value is missing where one is due.
  EXPECT_THAT(CmdReadToken("1, \"two\" ,3 4, 5").readValueList(), ElementsAre("1", "two", "3"));
  EXPECT_THAT(CmdReadToken("1,,2").readValueList(), ElementsAre("1"));
  EXPECT_THAT(CmdReadToken(",1").readValueList(), ElementsAre());
}

TEST(ReadToken, OnlyTheLastTokenTakenBackReturns) {
  CmdReadToken reader("one two three");
  const Token one = reader.getToken();
  const Token two = reader.getToken();
  // There is room for one token: taking back the second discards the first.
  reader.ungetToken(one);
  reader.ungetToken(two);
  EXPECT_EQ(reader.getToken().position, two.position);
  EXPECT_EQ(reader.getToken().text, "three");
  EXPECT_EQ(reader.getToken().kind, TokenKind::End);
  EXPECT_EQ(reader.getToken().kind, TokenKind::End);
}

TEST(DefMap, OnlyAMissingComponentGivesTheFallback) {
  sDefMap defs;
  defs.set("Def", "Size", {"9"});
  defs.set("Def", "Size", {"1.5", ""});
  defs.set("Abc", "z", {"last"});
  EXPECT_EQ(defs.getDefFloat("Def", "Size", 0, 7), 1.5f);
  // An empty component exists and reads as 0; the fallback is for an index past the end, as in the
  // next line.
  EXPECT_EQ(defs.getDefInt("Def", "Size", 1, 7), 0);
  EXPECT_EQ(defs.getDefInt("Def", "Size", 2, 7), 7);
  EXPECT_EQ(defs.getDefString("def", "size", 0, "none"), "none");
  EXPECT_FALSE(defs.hasDefValue("Def", "Size", -1));

  const console::Capture output;
  defs.dumpDefs();
  // Sorted by section, not by insertion, with a line for each component.
  EXPECT_EQ(output.text(), "Abc@z last\nDef@Size 1.5\nDef@Size \n");
}

TEST(DataPath, LooksBesideTheReferrerThenInDataThenBesideTheProgram) {
  const TempDir dir;
  setProgramDir(dir.path("Velmora"));
  const auto resolve = [&] {
    return resolveDataPath(dir.path() + "stages/arena.def", "art/a.sff");
  };

  EXPECT_FALSE(resolve().found);
  EXPECT_EQ(resolve().path, dir.path() + "art\\a.sff");
  // The folders come in reverse order of the search, so each new file must win over those written
  // before it.
  for (const std::string folder : {"", "data/", "stages/"}) {
    const Path file = dir.write(folder + "art/a.sff", "");
    EXPECT_TRUE(resolve().found);
    EXPECT_EQ(resolve().path.native(), file.native());
  }
}

}  // namespace
