#include "converter/source_lines.h"

#include <algorithm>

#include "platform/ascii.h"

namespace drunvik {

// Lines are cut before characters are paired, so no stray lead byte can swallow a line end.
std::optional<std::string_view> SourceLines::next() {
  while (!rest_.empty()) {
    const std::string_view raw(rest_.begin(), std::ranges::find_if(rest_, isLineEnd));
    rest_.remove_prefix(std::min(raw.size() + 1, rest_.size()));
    normalise(raw);
    if (!line_.empty()) return line_;
  }
  return std::nullopt;
}

void SourceLines::normalise(std::string_view raw) {
  line_.clear();
  std::size_t textEnd = 0;
  bool inQuotes = false;
  // A semicolon starts a comment even inside quotes.
  for (std::size_t at = 0; at < raw.size() && raw[at] != ';'; ++at) {
    const char c = raw[at];
    if (c == ' ' || c == '\t') {
      if (!line_.empty()) line_ += c;
      continue;
    }
    if (c == '"' && dialect_.quotesKeepCase) inQuotes = !inQuotes;
    line_ += inQuotes ? c : toAsciiUpper(c);
    if (dialect_.isLead(c) && at + 1 < raw.size()) line_ += raw[++at];
    textEnd = line_.size();
  }
  line_.resize(std::min(textEnd, line_.find('\0')));
}

}  // namespace drunvik
