#include "converter/source_lines.h"

#include <algorithm>

#include "platform/ascii.h"

namespace drunvik {

// Lines are cut before characters are paired, so no stray lead byte can swallow a line end.
std::optional<std::string_view> SourceLines::next() {
  while (!rest_.empty()) {
    const std::span<char> raw(rest_.begin(), std::ranges::find_if(rest_, isLineEnd));
    rest_ = rest_.subspan(std::min(raw.size() + 1, rest_.size()));
    if (const std::string_view line = normalise(raw); !line.empty()) return line;
  }
  return std::nullopt;
}

std::string_view SourceLines::normalise(std::span<char> raw) const {
  size_t start = 0;
  size_t end = 0;
  bool inQuotes = false;
  // A semicolon starts a comment even inside quotes.
  for (size_t at = 0; at < raw.size() && raw[at] != ';'; ++at) {
    char& c = raw[at];
    if (c == ' ' || c == '\t') continue;
    if (end == 0) start = at;
    if (c == '"' && dialect_.quotesKeepCase) inQuotes = !inQuotes;
    if (!inQuotes) c = toAsciiUpper(c);
    if (dialect_.isLead(c) && at + 1 < raw.size()) ++at;
    end = at + 1;
  }
  const std::string_view line(raw.data() + start, end - start);
  return line.substr(0, line.find('\0'));
}

}  // namespace drunvik
