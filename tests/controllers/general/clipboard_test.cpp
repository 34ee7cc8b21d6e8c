/*
 * Checks the clipboard controllers through whole fights, and the formatting of their text by
 * calling it directly. The controller cases look at the shared `vxClipboard` after one frame, so
 * those that depend on earlier content fill it first. The direct cases go through `formatted`,
 * which needs no fight.
 */
#include "controllers/general/clipboard.h"

#include <gtest/gtest.h>

#include "controllers/controller_cases.h"

namespace {

/// A two-byte character whose second byte is a backslash.
const std::string kWide = "\x95\\";

std::string formatted(std::string_view format, const std::vector<vxParam>& values = {}) {
  return std::string(formatClipboardText(format, values).view());
}

void fillClipboard(std::string_view text) {
  vxClipboard.clear();
  vxClipboard.append(text);
}

TEST(Clipboard, IsReplacedExtendedAndCleared) {
  expectCases(
      [](FightRig&) { fillClipboard("old"); },
      [](FightRig&) { return std::string(vxClipboard.view()); },
      {{R"(DisplayToClipboard; text = "Life %d/%d\n"; params = life)", "Life 1000/NoParams\r\n"},
       {R"(AppendToClipboard; text = " %f %d"; params = 3, -2.5)", "old 3.000000 -2"},
       {R"(ClearClipboard | AppendToClipboard; text = "new")", "new"},
       {"AppendToClipboard", "old"},
       {"DisplayToClipboard", "old stop"}});
}

// log(1, 1) divides 0 by 0. Processors differ in the sign of the NaN they produce, and a plain
// printf may show that sign as "-nan".
TEST(Clipboard, WritesEveryNaNAlikeOnEveryProcessor) {
  expectCases(
      [](FightRig&) { return std::string(vxClipboard.view()); },
      {{R"(DisplayToClipboard; text = "%f %f"; params = log(1, 1), -log(1, 1))", "nan nan"}});
}

// 4086 + 3 = 4089 bytes still fit. A fourth byte would pass the limit, so nothing of that text is
// added.
TEST(Clipboard, ATextIsAppendedWholeOrNotAtAll) {
  expectCases([](FightRig&) { fillClipboard(std::string(4086, 'a')); },
              [](FightRig&) { return show(vxClipboard.view().size()); },
              {{R"(AppendToClipboard; text = "abc")", "4089"},
               {R"(AppendToClipboard; text = "abcd")", "4086"}});
}

TEST(ClipboardText, OnlyKnownPlaceholdersAndEscapesAreReplaced) {
  EXPECT_EQ(formatted("%x %X", {vxParam(-1), vxParam(255)}), "ffffffff FF");
  // `%%` turns into a single percent sign, and the unknown placeholders use up no value, so the 7
  // is left for the last `%d`.
  EXPECT_EQ(formatted("%%d %s %n %5d %d", {vxParam(7)}), "%d %s %n %5d 7");
  // A backslash also takes the percent sign behind it along, or `%d` would have become "NoParams"
  // here.
  EXPECT_EQ(formatted(R"(\t\\n\q\%d %)"), "\t\\n\\q\\%d %");
  // The backslash inside the wide character must not form an escape with the `n` that follows. A
  // first byte without its second is kept at the end.
  EXPECT_EQ(formatted(kWide + "n%" + kWide + "n\x95"), kWide + "n%" + kWide + "n\x95");
  EXPECT_EQ(formatted("%f", {vxParam(-0x1p127f)}),
            "-170141183460469231731687303715884105728.000000");
}

TEST(ClipboardText, ALongTextIsCutBetweenCharacters) {
  const std::string start(4093, 'a');
  // The limit is 4095 bytes: 4093 leave room for two digits, or for one wide character. After 4094
  // the wide character no longer fits and is dropped whole, along with what follows it.
  EXPECT_EQ(formatted(start + "%d", {vxParam(12345)}), start + "12");
  EXPECT_EQ(formatted(start + kWide + "b"), start + kWide);
  EXPECT_EQ(formatted(start + "a" + kWide + "b"), start + "a");
}

}  // namespace
