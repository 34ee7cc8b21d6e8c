#include "core/text_lines.h"

#include "platform/file.h"
#include "platform/shift_jis.h"

namespace {

/// Removes the first line and its end from `text`, and returns that line.
std::string_view takeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  text.remove_prefix(line.size());
  for (int taken = 0; taken < 2 && !text.empty() && isLineEnd(text.front()); ++taken) {
    text.remove_prefix(1);
  }
  return line;
}

}  // namespace

int readTextLines(LineHandler& handler, const Path& path) {
  handler.fileName = path;
  const auto text = readFile(path);
  return text ? readTextLinesFromStream(handler, *text) : 0;
}

int readTextLinesFromStream(LineHandler& handler, std::string_view text) {
  handler.lineNo = 0;
  while (!text.empty()) {
    std::string_view line = takeLine(text);
    ++handler.lineNo;
    // Quotes do not protect a semicolon, and a NUL ends the line's text as a comment does.
    line = line.substr(0, findCharacter(line, {";\0", 2}));
    if (line.empty()) continue;
    if (const int result = handler.handleLine(line)) return result;
  }
  return 0;
}
