/*
 * Loads select.def text from a temporary folder and checks the characters and stage paths that
 * result. Each case writes the file anew and parses it into the same roster object, so the tests
 * also rely on a load replacing what the previous one left.
 */
#include "selection/roster.h"

#include <gmock/gmock.h>

#include "support/temp_dir.h"

namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;

class Roster : public ::testing::Test {
 protected:
  void load(const std::string& text) { roster.load(folder.write("select.def", text)); }

  TempDir folder;
  gmSelectDef roster;
};

TEST_F(Roster, ReadsTheColumnsOfACharacterLine) {
  const std::string hero = "chars/hero/hero.def";
  const std::string longName(5000, 'n');
  // A name stands for both folder and file unless it already ends in .def. The second column is
  // the stage whatever it holds, so order=3 there is a path and not an option. A repeated option
  // replaces the earlier value: order=abc after order=3 gives 0.
  const std::pair<std::string, gmSelCharaData> cases[] = {
      {"\thero, stages/hero.def", {hero, "stages/hero.def"}},
      {"hero/two.def,x", {"chars/hero/two.def", "x"}},
      {"a\\b, x", {"chars/a\\b/a\\b.def", "x"}},
      {"hero , x ", {"chars/hero /hero .def", "x "}},
      {", x", {"chars//.def", "x"}},
      {"randomselect", {"randomselect"}},
      {"randomselect, x,", {"randomselect"}},
      {"RandomSelect, x", {"chars/RandomSelect/RandomSelect.def", "x"}},
      {"hero, x, order=3, IncludeStage=1, music=bgm/a b", {hero, "x", "bgm/a b", 3, 1}},
      {"hero, x, order=3,, foo=1, order=abc", {hero, "x", "", 0}},
      {"hero, , order=3", {hero, "", "", 3}},
      {"hero, order=3", {hero, "order=3"}},
      {longName + ", x", {"chars/" + longName + "/" + longName + ".def", "x"}},
  };
  for (const auto& [line, entry] : cases) {
    load("[Characters]\n" + line + "\n");
    EXPECT_THAT(roster.characters, ElementsAre(entry)) << line;
    EXPECT_THAT(roster.stagePaths, IsEmpty()) << line;
  }
}

TEST_F(Roster, DropsCharacterLinesWithoutACommaOrWithAnEmptyLastColumn) {
  // The stage in "hero, x," does not save that line, because the column after its last comma is
  // blank.
  load("[Characters]\nhero\nhero,\nhero, \t\nhero,,\nhero, x,\nhero, x, order=3, \n \n[Foo]\n");
  EXPECT_THAT(roster.characters, IsEmpty());
}

TEST_F(Roster, OnlyKnownHeadersAtTheStartOfALineChangeTheSection) {
  // [Other] is unknown, so b still counts as a character, while [options] ends that section and
  // keeps its comma line from becoming one. A stage path ends at the first blank, not at a comma.
  load(
      "early, x\n[Characters] and more\na, x\n [ExtraStages]\n[Other]\nb, x\n"
      "[options]\narcade.maxmatches = 6,1\n[ExtraStages]\n  one.def extra words\ntwo.def,x\n");
  EXPECT_THAT(roster.characters, ElementsAre(Field(&gmSelCharaData::defPath, "chars/a/a.def"),
                                             Field(&gmSelCharaData::defPath, "chars/b/b.def")));
  EXPECT_THAT(roster.stagePaths, ElementsAre("one.def", "two.def,x"));

  // The section is forgotten as well: were [ExtraStages] still in force, this line would add a
  // stage.
  load("late, x\n");
  EXPECT_THAT(roster.characters, IsEmpty());
  EXPECT_THAT(roster.stagePaths, IsEmpty());
}

}  // namespace
