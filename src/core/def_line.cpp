/*
 * Tries a line as a header, then as a key; `section` belongs to the caller and carries the last
 * header over to later lines.
 */
#include "core/def_line.h"

#include <utility>

#include "core/def_map.h"
#include "core/def_read_token.h"

// line: "[" section "]" | key "=" values
void fileDefLine(std::string_view line, std::string& section, sDefMap& defs) {
  CharaReadToken reader(line);
  if (reader.expectToken(TokenKind::Section)) {
    section = reader.tokenText();
  } else if (auto entry = reader.readKeyLine()) {
    defs.set(section, entry->key, std::move(entry->values));
  }
}
