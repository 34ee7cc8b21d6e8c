/*
 * Compiles small definition and constants files and compares the resulting words, strings and log.
 * The fixtures get their compile functions from Workshop. Accepted input is checked word by word;
 * for refused input the tests check the status and how the log ends, since a bad line stops the
 * whole run.
 */
#include <gmock/gmock.h>

#include "converter/converter.h"
#include "scriptimage/image_format.h"
#include "workshop.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

struct Refusal {
  const char* line;
  /// What the log ends with.
  std::string message;
};

// The log repeats the refused line in capitals, so `line` must be given that way. The `s` suffix
// matters: without it two plain character pointers would be added.
std::string rejected(const char* reason, const char* line) {
  return reason + "\nこの行は変換できませんでした。\n"s + line + "\n";
}

class Definition : public testing::Test, public Workshop {};
class Constants : public testing::Test, public Workshop {};

TEST_F(Definition, InfoLinesBecomeRecordsInTheirOrder) {
  // Only the name under [info] counts; those before it and under [Arcade] or [Odd] leave no
  // string. "Big Fighter" is stored once although two lines give it. [Arcade] passes without a
  // word in the log, while [Odd] is reported.
  const Compilation result = compileDefinition(
      "name = before\n[info] ; あ\nauthor = \"Big Fighter\"\nname = Big Fighter\n"
      "versiondate = 1\nkorvaversion = 2\npal.defaults = 20, 16\ndisplayname = \"BIG\"\n"
      "[Arcade]\nname = x\n[Odd]\nname = y\n"s.append(kFiles) +
      "sprite = a\nanim = b\nsound = c\npal12 = d\nbin =");
  EXPECT_THAT(result.strings, ElementsAre("Big Fighter", "BIG"));
  EXPECT_EQ(result.code, (Words{2, 0, 0, 1, 3, 20, 16, vxEND, 1, 1, vxEND, vxEND, vxEND}));
  EXPECT_THAT(result.log, HasSubstr("(1504)\nUndefined Section [ODD]\nchars"));
}

TEST_F(Definition, ABadLineStopsTheRun) {
  const std::string silent = "(1504)\n";
  // A `silent` case must log nothing after the opening lines. 131071 and 4294967295 would both
  // turn into -1 if cut to 16 and 32 signed bits, so the range has to be checked on the full
  // number.
  const Refusal cases[] = {
      {"[Info]\nname = 123", silent},
      {"[Info]\nauthor x", silent},
      {"[Info]\npal.defaults = 1, 17", silent},
      {"[Info]\npal.defaults = 1,", silent},
      {"[Info]\npal.defaults = 131071", silent},
      {"[Info]\npal.defaults = 1, 4294967295", silent},
      {"[Info]\nage = 3", rejected("知らないプロパティです。", "AGE = 3")},
      {"st = again.st", silent},
      {"st1 =", silent},
      {"pal1", silent},
      {"st17 = a", rejected("知らないプロパティです。", "ST17 = A")},
  };
  for (const Refusal& bad : cases) {
    const Compilation result = compileDefinition(std::string(kFiles) + bad.line);
    EXPECT_EQ(result.status, drunvik::kBadDefinition) << bad.line;
    EXPECT_THAT(result.log, EndsWith(bad.message)) << bad.line;
  }
}

TEST_F(Constants, ValueListsBecomeRecords) {
  // A record starts with the count of words after it, then the key, then the code: life = 1000 is
  // 3, 9, 31, 1000. The float 1.5 is 0x3FC00000, stored low word first, and its minus sign follows
  // as the operator 8. The letter of a sparkno is pushed after the number. In the last row only
  // the line under [movement] leaves a record.
  const std::pair<const char*, Words> cases[] = {
      {"life = 1000", {3, 9, 31, 1000}},
      {"yaccel = -1.5", {5, 45, 33, 0, 0x3FC0, 8}},
      {"sparkno = s7000", {5, 11, 31, 7000, 31, 'S'}},
      {"guard.sparkno = f 1", {4, 5, 192, 31, 'F'}},
      {"head.pos = 1,,,0", {4, 20, 192, 190, 191}},
      {"head.pos = 1,", {2, 20, 192}},
      {"power =", {1, 10}},
      {"[Statedef 0]\nlife = 1\n[Odd]\nlife = 1\n[movement] ; あ\nlife = 0", {2, 9, 191}},
  };
  for (const auto& [line, record] : cases) {
    const Words code = compileConstants("[Size]\n"s + line).code;
    // An empty file gives three vxEND. One stands before the records and two after them, and these
    // are cut off here.
    EXPECT_EQ(Words(code.begin() + 1, code.end() - 2), record) << line;
  }
  EXPECT_EQ(compileConstants("").code, (Words{vxEND, vxEND, vxEND}));
}

TEST_F(Constants, ABadLineStopsTheRun) {
  // The cases keep pointers into this string, so it has to outlive them. It is in capitals because
  // it also serves as the line expected in the log.
  const std::string deep = "LIFE = " + repeated("(", 5000);
  const Refusal cases[] = {
      {"luck = 1", rejected("知らないプロパティです。", "LUCK = 1")},
      {"life 1", rejected("= がありません。", "LIFE 1")},
      {"life = 1,,2",
       rejected("パラメータの数が多すぎたり、パラメータの値が変です。", "LIFE = 1,,2")},
      {"life = random", "vxFUNC_???????????????\n"},
      {deep.c_str(), rejected("", deep.c_str())},
  };
  for (const Refusal& bad : cases) {
    const Compilation result = compileConstants("[Data]\n"s + bad.line);
    EXPECT_EQ(result.status, drunvik::kBadConstants) << bad.line;
    EXPECT_THAT(result.log, EndsWith(bad.message));
  }
}

}  // namespace
