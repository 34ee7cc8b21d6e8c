/*
 * Feeds definition text to a sink by way of `Splitter`, which tidies each line that the line
 * reader hands it. A file that cannot be read causes no call at all, not even the closing `[EOF]`.
 */
#include "core/text_splitter.h"

#include "core/text_lines.h"
#include "platform/console.h"
#include "platform/file.h"
#include "platform/shift_jis.h"

namespace {

class Splitter : public LineHandler {
 public:
  explicit Splitter(const LineSink& sink) : sink_(sink) {}

  int handleLine(std::string_view line) override {
    // The quote flag is created anew for each line, so an unclosed quote does not reach the next
    // one. `a "b" c` becomes `A "b" C`.
    const std::string normal = mapCharacters(trimBlanks(line), [quoted = false](char c) mutable {
      if (c == '"') quoted = !quoted;
      return quoted ? c : toAsciiUpper(c);
    });
    if (!normal.empty()) sink_(normal);
    return 0;
  }

 private:
  // Borrowed, so the sink must outlive the splitter.
  const LineSink& sink_;
};

}  // namespace

void splitTextBuffer(const LineSink& sink, std::string_view text) {
  Splitter splitter(sink);
  readTextLinesFromStream(splitter, text);
  sink("[EOF]");
}

void splitTextFile(const LineSink& sink, const Path& path) {
  if (const auto text = readFile(path)) splitTextBuffer(sink, *text);
}

void printLine(std::string_view line) { console::print("%s\n", line); }

void stripComment(std::string& text) { text = text.substr(0, text.find(';')); }
