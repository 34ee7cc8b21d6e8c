#include "core/def_line.h"

#include <utility>

#include "core/def_map.h"
#include "core/def_read_token.h"

// line: "[" section "]" | key "=" values
void fileDefLine(std::string_view line, std::string& section, sDefMap& defs) {
  CharaReadToken reader(line);
  const Token first = reader.getToken();
  if (first.kind == TokenKind::Section) section = first.text;
  if (first.kind != TokenKind::Word || !reader.expectToken(TokenKind::Equals)) return;

  sDefMap::Values values = reader.readValueList();
  if (!values.empty()) defs.set(section, first.text, std::move(values));
}
