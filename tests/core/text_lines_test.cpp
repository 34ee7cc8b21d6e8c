/*
 * Checks the two line readers: one passes numbered lines to a handler, the other gives trimmed
 * lines in upper case and ends with `[EOF]`.
 */
#include "core/text_lines.h"

#include <gmock/gmock.h>

#include "core/text_splitter.h"
#include "support/temp_dir.h"

namespace {

/// Writes down each line as "number:text|", and stops at the line "stop".
struct Recorder : LineHandler {
  int handleLine(std::string_view line) override {
    seen += std::to_string(lineNo) + ":" + std::string(line) + "|";
    return line == "stop" ? 5 : 0;
  }
  std::string seen;
};

TEST(TextLines, AreCutNumberedAndFreedOfComments) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"key ; remark\n  \nlast", "1:key |2:  |3:last|"},
      {"x\n\ny\n", "1:x|2:y|"},
      {"x\r\n\r\ny\r", "1:x|3:y|"},
      {"; only\r\nname = \"a;b\"", "2:name = \"a|"},
      {"a\x95;b;c", "1:a\x95;b|"},
      {"; あ\x82\nkept\x95", "2:kept\x95|"},
  };
  for (const auto& [text, lines] : cases) {
    Recorder recorder;
    EXPECT_EQ(readTextLinesFromStream(recorder, text), 0);
    EXPECT_EQ(recorder.seen, lines);
  }
}

TEST(TextLines, TheHandlerCanStopTheReading) {
  const TempDir dir;
  Recorder recorder;
  EXPECT_EQ(readTextLines(recorder, dir.write("a.def", "one\nstop\nthree")), 5);
  EXPECT_EQ(recorder.seen, "1:one|2:stop|");
  EXPECT_EQ(recorder.fileName, dir.path("a.def"));

  EXPECT_EQ(readTextLines(recorder, dir.path("missing.def")), 0);
  // Still 2 from the file before: a missing file returns 0 and leaves the handler untouched.
  EXPECT_EQ(recorder.lineNo, 2);
}

TEST(TextSplitter, TrimsAndUpperCasesOutsideQuotes) {
  std::vector<std::string> lines;
  splitTextBuffer([&](std::string_view line) { lines.emplace_back(line); },
                  " a = \"b\" c ; d\r\n \t\r\n\x83\x61z");
  // 0x61 looks like a small a but is the second byte of a character, so it stays.
  EXPECT_THAT(lines, testing::ElementsAre("A = \"b\" C", "\x83\x61Z", "[EOF]"));
}

}  // namespace
