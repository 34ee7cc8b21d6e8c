/*
 * Tests the loading of a screen pack and the drawing of its elements. Lines go into two places, a
 * flat store of sections and keys and a tree per screen, and the first tests feed text straight in
 * to compare the two. The loading tests write real files and check the result code, the console
 * messages, the fonts and the global roster. The last test draws loaded elements and reads the
 * pixels.
 */
#include "frontend/motif.h"

#include <gmock/gmock.h>

#include "frontend/front_end_rig.h"
#include "frontend/screen_element.h"
#include "platform/file.h"
#include "selection/roster.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Resolved in the game folder, so a PackFolder must exist when it is used.
const Path kPackPath = Path::fromData("data/system.def");

// Section names are matched with their case, so "[select info]" is a different section and its
// rows are lost to both. The empty second time leaves the 9 in place.
TEST(ScreenPackKeys, TheStoreLowerCasesAndTheTreesDoNot) {
  gmMotif pack;
  readTextLinesFromStream(pack,
                          "[Select Info]\nP1.Name = Plain, \"Quoted, Text\"\n"
                          "[select info]\nrows = 3\n[VS Screen]\ntime = 9\ntime =\n");
  EXPECT_EQ(pack.defs.getDefString("Select Info", "p1.name", 0, ""), "plain");
  EXPECT_EQ(pack.defs.getDefString("Select Info", "p1.name", 1, ""), "Quoted, Text");
  EXPECT_EQ(pack.selectTree.getString("P1.Name", 0, ""), "Plain");
  EXPECT_FALSE(pack.defs.hasDefValue("Select Info", "rows", 0));
  EXPECT_EQ(pack.selectTree.findChild("rows"), nullptr);
  EXPECT_EQ(pack.defs.getDefInt("VS Screen", "time", 0, 0), 9);
  EXPECT_EQ(pack.vsTree.getInt("time", 0, 0), 9);
}

TEST(ScreenPackKeys, AnimationBlocksAreSkippedUpToTheNextHeader) {
  const console::Capture messages;
  gmMotif pack;
  // The blank before [B] keeps it from being a header, so key = 3 still belongs to the skipped
  // block. The frame line has no equals sign, yet nothing is reported for it.
  readTextLinesFromStream(pack,
                          "[A]\nkey = 1\n[begin action 5]\nkey = 2\n0,0, 0,0, 5\n [B]\nkey = 3\n"
                          "[C]\nkey = 4\n");
  EXPECT_EQ(pack.defs.getDefInt("A", "key", 0, 0), 1);
  EXPECT_FALSE(pack.defs.hasDefValue("B", "key", 0));
  EXPECT_EQ(pack.defs.getDefInt("C", "key", 0, 0), 4);
  EXPECT_EQ(messages.text(), "");
}

// The message holds the line and the column just after the first word: 5 for "rows 2", 2 for "a b
// = 5". The store expects the equals sign there, while the tree reads "a b" as a.b. The quoted
// line gives no message.
TEST(ScreenPackKeys, AKeyWithoutAnEqualsSignIsReportedButStillReachesTheTree) {
  const console::Capture messages;
  gmMotif pack;
  pack.fileName = Path::fromData("pack.def");
  readTextLinesFromStream(pack, "[Select Info]\nrows 2\n\"quoted\"\na b = 5\n");
  EXPECT_EQ(messages.text(),
            "pack.def(2):5:[rows 2]\"=\"が無い\npack.def(4):2:[a b = 5]\"=\"が無い\n");
  EXPECT_EQ(pack.selectTree.getInt("a.b", 0, 0), 5);
}

TEST(ScreenPackLoading, ReportsEveryMissingRequiredKey) {
  const TempDir folder;
  const console::Capture messages;
  gmMotif pack;
  // Loading goes on after the first missing key, so one run lists all four.
  EXPECT_EQ(pack.load(folder.path("absent.def")), -1);
  EXPECT_EQ(messages.text(),
            "Infoセクションにnameが登録されていません。\n"
            "Filesセクションにsprが登録されていません。\n"
            "Filesセクションにselectが登録されていません。\n"
            "Filesセクションにfightが登録されていません。\n");
}

// Sprites and sounds fail before a font is counted. An absent font adds no entry, but an empty one
// does, and font2 is still read after either. Font keys are read up to font19, so font20 is
// ignored.
TEST(ScreenPackLoading, FailsForAMissingOrDamagedFileOtherThanTheRoster) {
  const struct {
    const char* key;
    int result;
    size_t fonts;
  } cases[] = {
      {"spr = absent", -1, 0},   {"spr = empty", -1, 0},       {"snd = absent", -1, 0},
      {"snd = empty", -1, 0},    {"font1 = absent", -1, 1},    {"font1 = empty", -1, 2},
      {"font20 = absent", 0, 2}, {"font19 = plain.fnt", 0, 3}, {"select = absent", 0, 2},
  };
  const PackFolder folder;
  const console::Capture messages;
  folder.write("empty", "");
  for (const auto& [key, result, fonts] : cases) {
    gmMotif pack;
    const Path path =
        folder.write("data/changed.def", *readFile(kPackPath) + "[Files]\n" + key + "\n");
    EXPECT_EQ(pack.load(path), result) << key;
    EXPECT_THAT(pack.fonts, SizeIs(fonts)) << key;
  }
  // Rests on the absent roster being the last case, since the roster is global and is replaced by
  // a load.
  EXPECT_THAT(getSelectDef().characters, IsEmpty());
}

// The key is found in any case and its quotes are dropped. A stage with no name, or with no file
// at all, is shown by the path written in the roster.
TEST(ScreenPackLoading, NamesAStageAsItsFileDoesOrElseByItsPath) {
  const PackFolder folder;
  folder.write("upper.def", "[Info]\nNAME = \"Old Pier\"\n");
  folder.write("both.def", "[Info]\nName = Second\nname = First\n");
  folder.write("nameless.def", "[Info]\n");
  folder.write("data/select.def",
               "[ExtraStages]\nupper.def\nboth.def\nnameless.def\nstages/missing.def\n");
  gmMotif pack;
  ASSERT_EQ(pack.load(kPackPath), 0);
  EXPECT_THAT(getSelectDef().stageNames,
              ElementsAre("Old Pier", "First", "nameless.def", "stages/missing.def"));
}

// For box.e the place is 100 + 10, 50 - 4, which is (110, 46). Its font number 1 is the starred
// one, and font 2 of box.f no longer exists, so that element draws nothing.
TEST(ScreenElements, StandAtTheInheritedPositionPlusTheirOwnOffset) {
  // Without font1, the font of font2 is number 1.
  const PackFolder folder({.keys = "[Select Info]\nbox.pos = 100, 50\nbox.e.offset = 10, -4\n"
                                   "box.e.font = 1\nbox.e.text = Own\nbox.e.spr = 3, 0\n"
                                   "box.f.font = 2\nbox.f.text = Own\nbox.f.anim = 0",
                           .without = "font1"});
  gmMotif pack;
  ASSERT_EQ(pack.load(kPackPath), 0);
  const gmComp* element = pack.selectTree.findPath("box.e");
  drawCompText(element, pack);
  EXPECT_EQ(textAt(110, 46), "*Own");
  drawCompText(element, pack, "Given");
  EXPECT_EQ(textAt(110, 46), "*Given");
  // The extra 50, 74 is added on top: 110 + 50, 46 + 74 is the icon's top left corner, so the
  // pixel diagonally before it must be clear.
  drawCompSprite(element, pack, 50, 74);
  EXPECT_TRUE(hasColour(160, 120, kIconColour));
  EXPECT_FALSE(hasColour(159, 119, kIconColour));

  drawCompText(pack.selectTree.findPath("box.f"), pack);
  EXPECT_EQ(textAt(100, 50), "");
}

}  // namespace
