/*
 * Runs the whole converter on a small character in a temporary folder and checks its status, its
 * log and the bytes of its image. A test writes the input files, calls `run` and compares the
 * returned `Compilation`. Files stay in place between the runs of one test, so a later run also
 * meets the old `hero.bin`.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "converter/converter.h"
#include "platform/console.h"
#include "workshop.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

const std::string kStartLines =
    "00000000 FrontBuffer\n00044000 BackBuffer\n00088000 1540096byte(1504)\n";

class Program : public testing::Test, public Workshop {};

// Takes whatever precedes the marker on its line. After a converted constant that would be `Size:3
// data\core.cns`, so the constants file has to be blank here.
std::vector<std::string> filesConverted(const std::string& log) {
  std::vector<std::string> files;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    const size_t end = line.find("をコンバートしています");
    if (end != std::string::npos) files.push_back(line.substr(0, end));
  }
  return files;
}

TEST_F(Program, ImageAndLogAreExactOnEveryRun) {
  write("chars/hero/hero.def", "[Info]\nname = \"ABC\"\nauthor = \"xy\"\n"s.append(kFiles));
  write("chars/hero/hero.cns", "[Data]\nlife = 1000");
  write("chars/hero/hero.st",
        "[Statedef 200]\nmovetype = I\n"
        "[State 200, 1]\ntrigger1 = time = 5\ntype = ChangeState\nx = 1\nvalue = 0");

  // The second pass finds the first one's image in place and must still give the same bytes and
  // log.
  for (int pass = 0; pass < 2; ++pass) {
    const Compilation result = run();
    EXPECT_EQ(result.status, drunvik::kSuccess);
    // The size 0x64 is 100 bytes: 32 up to the end of the strings, then 34 code words of two
    // bytes. "ABC" and its terminator fill four bytes, so "xy" starts at offset 4.
    EXPECT_THAT(result.image, StartsWith("SCRIPT  \x64\0\0\0"
                                         "\2\0\xAA\xAA\0\0\0\0\4\0\0\0"
                                         "ABC\0xy\0\0"s));
    // clang-format off
    EXPECT_EQ(result.code, (Words{0, 0, 2, 1, 0xFFFF,
                                  3, 9, 31, 1000, 0xFFFF,
                                  0, 200, 0, 3, 775, 31, 'I', 0xFFFF,
                                  1, 200, 0, 529, 5, 5, 176, 31, 5, 9, 2, 1240, 191, 0xFFFF, 0xFFFF,
                                  0xFFFF}));
    // clang-format on
    EXPECT_EQ(result.log, kStartLines + R"(chars\hero\HERO.CNSをコンバートしています
vxFUNC_PUSH_INT16(1000)
Size:3 data\core.cnsをコンバートしています
[0003:]
data\COMMON.CNSをコンバートしています
[0003:]
chars\hero\HERO.CMDをコンバートしています
[0003:]
chars\hero\HERO.STをコンバートしています
[0000:0][0000:200][0307:MOVETYPE][0003:I]
[0003:]
[0003:]
[0000:1][0000:200][0000:529][0005:TRIGGER1][0035:=][016A:TIME][0035:=][0000:5][0003:]
[04E2:X][0035:=][0000:1][0003:]
[04D8:VALUE][0035:=][0000:0][0003:]
[0003:]
[0003:]
StateDef 200[MOVETYPE ]
vxFUNC_PUSH_INT16(73)
Size:3 State 200[TRIGGER1 = TIME = 5 ]
vxFUNC_TIME
vxFUNC_PUSH_INT16(5)
vxFUNC_EQ
Size:5 State 200[X = 1 ]
Size:1 Error StateNo.200 SkipLine:X = 1 )"
                                        "\n"
                                        R"(State 200[VALUE = 0 ]
vxFUNC_PUSH_INT_ZERO
Size:2 Code Size: 68byte.
文字列テーブル:2個
  0ABC
  1xy
)");
  }
}

TEST_F(Program, WrongArgumentCountPrintsTheUsage) {
  const Compilation result = run({"hero"});
  EXPECT_EQ(result.status, drunvik::kBadUsage);
  EXPECT_THAT(result.log, StartsWith(kStartLines + "State file Converter ver.20060526\n"));
  EXPECT_THAT(result.log, EndsWith("\n     foo.binを出力する\n"));
}

TEST_F(Program, FilesAreFoundInFourPlacesAndConvertedInSlotOrder) {
  for (const char* name : {"a", "chars/a", "chars/b", "chars/hero/b", "chars/hero/c", "data/c"}) {
    write(name, "\n");
  }
  // The second `st2` replaces the first, so `missing` is not opened. `a` is taken from the working
  // directory before `chars`, `b` from `chars` before the character's folder, and `c` from that
  // folder before `data`.
  const Compilation result = compileDefinition(
      "[Files]\nst16 = c\nst2 = missing\nst2 = b\ncmd = a\nstcommon = common.cns\ncns = a");
  EXPECT_THAT(filesConverted(result.log), ElementsAre("A", "data\\core.cns", "data\\COMMON.CNS",
                                                      "A", "chars\\B", "chars\\hero\\C"));
}

TEST_F(Program, TheCharacterMayBeAPathOrAFolderWithAnyName) {
  const std::string files = "[Files]\ncns = own.cns\nstcommon = own.cns\ncmd = own.cns";
  write("chars/勇者あ/勇者あ.def", files);
  write("chars/勇者あ/own.cns", "\n");
  EXPECT_EQ(run({"勇者あ", "hero.bin"}).status, drunvik::kSuccess);

  // Beside a definition that is given by its path, no file is looked for.
  for (const char* path : {"chars/勇者あ/勇者あ.def", "chars\\hero\\hero.def", "hero/hero.def"}) {
    // This status shows that the definition was read and the run stopped at its `cns` entry.
    EXPECT_EQ(run({path, "hero.bin"}).status, drunvik::kBadConstants) << path;
  }
}

TEST_F(Program, TheNewImageIsNotTakenForTheDefinition) {
  const console::Capture log;
  const std::string arguments[] = {"hero", "hero"};
  // Calls the converter directly, because `Workshop::run` would look for the image in `hero.bin`.
  EXPECT_EQ(drunvik::run(arguments), drunvik::kSuccess) << log.text();
}

TEST_F(Program, AFailureLeavesOnlyTheUnfinishedHeader) {
  const std::string unopened =
      "NONEをコンバートしています\nファイルが開けませんでした。\nファイルが存在するか確認してくださ"
      "い。\n";
  // `stcommon` is checked before `cmd`, so the case without a `cmd` has to name an `stcommon` that
  // exists.
  const struct {
    const char* definition;
    int status;
    std::string message;
  } cases[] = {
      {"", drunvik::kBadDefinition, kStartLines},
      {"[Files]", drunvik::kBadConstants, "DEFファイルにCNSファイルが定義されていません。"},
      {"[Files]\ncns = none", drunvik::kBadConstants, unopened},
      {"[Files]\ncns = hero.cns", drunvik::kBadStates,
       "DEFファイルにSTCOMMONファイルが定義されていません。\nUndefined StCommon\n"},
      {"[Files]\ncns = hero.cns\nstcommon = hero.st", drunvik::kBadStates,
       "DEFファイルにCMDファイルが定義されていません。\nUndefined Cmd\n"},
      {"[Files]\ncns = hero.cns\nstcommon = none\ncmd = hero.cmd", drunvik::kBadStates, unopened},
  };
  for (const auto& failure : cases) {
    // If the converter did not cut the old file, the tail of this text would show up in the image
    // below.
    write("hero.bin", "an older image, which is longer");
    write("chars/hero/hero.def", failure.definition);
    const Compilation result = run();
    EXPECT_EQ(result.status, failure.status) << failure.definition;
    EXPECT_THAT(result.log, EndsWith(failure.message));
    // The four dashes stand where a complete image holds its size.
    EXPECT_EQ(result.image, "SCRIPT  ----");
  }
  EXPECT_EQ(run({"nobody", "hero.bin"}).log, kStartLines + "file can't open.\n");
}

TEST_F(Program, AnOutputThatCannotBeWrittenIsAFailure) {
  // The first path cannot be opened because its folder does not exist. On Linux `/dev/full` does
  // open but refuses the data, so that failure appears only once something is written out.
  for (const std::string outfile : {"nowhere/hero.bin", "/dev/full"}) {
    const Compilation result = run({"hero", outfile});
    EXPECT_EQ(result.status, drunvik::kCannotWrite);
    EXPECT_THAT(result.log, EndsWith(outfile + "に書き込めませんでした。\n"));
  }
}

}  // namespace
