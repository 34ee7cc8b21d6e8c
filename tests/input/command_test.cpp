/*
 * Reads command definitions from text, plays key states against them one frame at a time, and
 * compares the names that complete, with their frames, to what is expected. The tests go through
 * play(), which parses the text, resets the shared key system, then for each frame updates one
 * player's key, matches, and reads the global completedCommands list. messagesFor() takes the same
 * path without frames, so that only what is printed counts. Because the key system and the list
 * are global, play() resets both itself, and the tests can run in any order.
 */
#include "input/command.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "input/key_system.h"
#include "platform/console.h"

namespace {

using Frames = std::vector<KeyBits>;
using testing::ElementsAre;
using testing::IsEmpty;

// Capitals are directions and small letters are buttons, as in the command text, so the frame D |
// F reads like the element DF. F is the right key because play() faces right unless told
// otherwise.
constexpr KeyBits F = kKeyRight;
constexpr KeyBits B = kKeyLeft;
constexpr KeyBits D = kKeyDown;
constexpr KeyBits a = kKeyA;
constexpr KeyBits b = kKeyB;

/// Each completion as "name@frame".
std::vector<std::string> play(const std::string& file, const Frames& frames, int facing = 1,
                              int player = 0) {
  gmCommand commands;
  readTextLinesFromStream(commands, file);
  commands.player = player;
  // A press is worked out against the keys of the frame before, so a key left held by an earlier
  // play() would hide a press in frame 0.
  getKeySystem() = {};
  std::vector<std::string> completions;
  for (size_t frame = 0; frame < frames.size(); ++frame) {
    getKeySystem().key[player].update(frames[frame]);
    completedCommands.clear();
    commands.matchCommands(facing);
    for (const std::string_view name : completedCommands) {
      completions.push_back(std::string(name) + "@" + std::to_string(frame));
    }
  }
  // The list outlives commands, so it is left empty for whatever reads it next.
  completedCommands.clear();
  return completions;
}

// The elements are pasted in unchecked, so a case can bring further lines with it: "a, F\ntime =
// 1" ends in a time line of its own.
std::string command(const std::string& name, const std::string& elements) {
  return "[Command]\nname = \"" + name + "\"\ncommand = " + elements + "\n";
}

std::string messagesFor(const std::string& file) {
  const console::Capture output;
  play(file, {});
  return output.text();
}

// held(F, 30, {0}) gives 31 frames: F is down in frames 0 to 29 and let go in frame 30, where ~30F
// completes.
Frames held(KeyBits keys, size_t count, const Frames& after) {
  Frames frames(count, keys);
  frames.insert(frames.end(), after.begin(), after.end());
  return frames;
}

TEST(Command, CompletesInTheFramesThatItsElementsAskFor) {
  const struct {
    std::string elements;
    Frames frames;
    // Frames count from 0. With time = 3, a in frame 0 and F in frame 2 complete, but F in frame 3
    // is too late, so the frame of the first element counts towards the time.
    std::vector<int> completions;
  } cases[] = {
      {"~D, DF, F, x", {D, D | F, F, F | kKeyX}, {3}},
      {"~D, DF, F, x", {D, F, F | kKeyX}, {}},
      {"F, F", {F, F, F, F}, {}},
      {"F, F", {F, 0, F}, {2}},
      {"a, a", {a, a, 0, a}, {3}},
      {"a, b", {a | b, a | b}, {}},
      {"a, b", {a, a, a | b}, {2}},
      {"a+b", {a, a | b, 0, a | b}, {3}},
      {"c+y+z+s", {kKeyC | kKeyY | kKeyZ, 0, kKeyC | kKeyY | kKeyZ | kKeyStart}, {2}},
      {"/F", {F, F, D | F}, {0, 1}},
      {"/2F", {F, F, 0, F, F, F, F}, {5, 6}},
      {"/$D, a", {D | B, D | B | a}, {1}},
      {"~30F", held(F, 30, {0}), {30}},
      {"3~F0", held(F, 29, {0, F, 0}), {}},
      {"~0F", {F, 0}, {1}},
      {"~2$B", {B, B | D, D}, {2}},
      {"B, >F", {B, 0, F}, {}},  // The press of B itself breaks the match.
      {"~B, >F", {B, 0, F}, {2}},
      {"~B, >F", {B, 0, D | F, F}, {}},
      {"B, >$F", {B, D, D | F}, {2}},
      {"F", {D | F}, {}},
      {"$F", {D | F}, {0}},
      {"UB", {kKeyUp, kKeyUp | B}, {1}},
      {"F+a", {a}, {0}},
      {"~a", {0, a, a}, {0, 2}},
      {"/a", {a, a}, {}},
      {"/F+a", {F}, {0}},
      {"+, a", {a}, {0}},
      {", a", {a}, {}},
      {"~D DF", {D, 0}, {1}},
      {"a,, b", {a}, {0}},
      {"a\ncommand = b", {a, 0, b}, {2}},
      {"a, F\ntime = 1", {a, F, 0, a | F}, {3}},
      {"a, F\ntime = 3", {a, 0, F}, {2}},
      {"a, F\ntime = 3", {a, 0, 0, F}, {}},
      {"a, F\ntime = 2", {a, 0, a, F}, {3}},
      {"a\ntime = 0", {a}, {}},
  };
  for (const auto& test : cases) {
    std::vector<std::string> expected;
    for (const int frame : test.completions) expected.push_back("c@" + std::to_string(frame));
    EXPECT_EQ(play(command("c", test.elements), test.frames), expected) << test.elements;
  }
}

// Facing left, the right key in frame 0 is no forward, and the left key in frame 1 is. play()
// never sets the key's facing, so the -1 found afterwards comes from matchCommands().
TEST(Command, ReadsItsOwnPlayersKeysAsTheCharacterFaces) {
  EXPECT_THAT(play(command("fwd", "F"), {kKeyRight, kKeyLeft}, -1, 1), ElementsAre("fwd@1"));
  EXPECT_EQ(getKeySystem().key[1].facing, -1);
}

// Sorting the names or dropping the second x0y would both fail here.
TEST(Command, ReportsInFileOrderAndRepeatsNames) {
  EXPECT_THAT(play(command("x0y", "a") + command("A", "a") + command("x0y", "a"), {a}),
              ElementsAre("x0y@0", "A@0", "x0y@0"));
}

TEST(CommandFile, DefaultsCountOnlyForTheCommandsAfterThem) {
  const std::string file =
      command("early", "a, F") + "[Defaults]\ncommand.time = 20\n" + command("late", "a, F");
  // a goes down in frame 0, so F in frame 14 is the 15th frame and still in time for both
  // commands. One frame later only the command after the new default of 20 completes, and frame 20
  // is the 21st, too late for either.
  EXPECT_THAT(play(file, held(a, 14, {F})), ElementsAre("early@14", "late@14"));
  EXPECT_THAT(play(file, held(a, 15, {F})), ElementsAre("late@15"));
  EXPECT_THAT(play(file, held(a, 20, {F})), IsEmpty());
}

TEST(CommandFile, IgnoresEverythingFromTheStatesToTheNextCommand) {
  const std::string file = command("one", "a") +
                           "[statedef -1]\n[State -1]\nname = \"no\"\nnonsense\n"
                           "[COMMAND]\nname = \"two\"\ncommand = a\n";
  EXPECT_EQ(messagesFor(file), "");
  EXPECT_THAT(play(file, {a}), ElementsAre("one@0", "two@0"));
}

TEST(CommandFile, ReportsEachFaultAndReadsOn) {
  const std::pair<std::string, std::string> cases[] = {
      {"[Command]\nname \"x\"", "name \"x\"\n = がない\n"},
      {"[Command]\nname = uppercut", "nameの右辺が文字列ではない\n"},
      {"[Command]\nName = 1", "Name = 1\n 未定義のキー\n"},
      {"[Command]\n  ; remark", "  \n 変\n"},
      {"[Command]\ncommand = UD, FB, /~F, $DF, $D, a+b, ~30$B, +", "err\nerr\nerr\nerr\n"},
      {"[Command]\ncommand = , UD", ""},
      {"[Remap]\nx y\nx =\nx = y", "右辺ない:x y\n"},
      {"name = \"early\"\ncommand = a\ntime = 5", ""},
  };
  for (const auto& [file, messages] : cases) EXPECT_EQ(messagesFor(file), messages) << file;

  // A faulty element is left out and the rest of the command still works: without UD, a alone
  // completes it. The capture keeps the message out of the test log.
  const console::Capture output;
  EXPECT_THAT(play(command("c", "UD, a"), {a}), ElementsAre("c@0"));
}

TEST(CommandFile, DropsTheJudgesThatACommandHasNoRoomFor) {
  // The first element takes one judge and each later one two, so only half of the 65th fits.
  std::string elements = "a";
  // Adds 63 elements to the first, so 64 of them take 1 + 63 * 2 = 127 judges.
  for (int count = 1; count < 64; ++count) elements += ", a";
  EXPECT_EQ(messagesFor(command("c", elements + ", F")), "");
  EXPECT_EQ(messagesFor(command("c", elements + ", a, F")), "err\nerr\n");
}

}  // namespace
