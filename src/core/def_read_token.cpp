/*
 * Scans the tokens of a definition line as the dialect directs and builds value lists and key
 * lines from them. The base class skips blanks and calls `nextToken` only while text is left. The
 * parsing methods ask through `expectToken`, which puts back a token of another kind, so that the
 * next question sees it again.
 */
#include "core/def_read_token.h"

#include "platform/shift_jis.h"

bool DefReadToken::expectValue() {
  return expectToken(TokenKind::Word) || expectToken(TokenKind::String);
}

// values: value { "," value }
std::vector<std::string> DefReadToken::readValueList() {
  std::vector<std::string> values;
  while (expectValue()) {
    values.push_back(tokenText());
    // `a, b c` gives `a` and `b`, and `c` stays as the next token; a comma at the end adds no
    // empty value.
    if (!expectToken(TokenKind::Comma)) break;
  }
  return values;
}

// keyLine: word "=" values
std::optional<KeyLine> DefReadToken::readKeyLine() {
  if (!expectToken(TokenKind::Word)) return std::nullopt;
  KeyLine line{.key = tokenText()};
  if (expectToken(TokenKind::Equals)) line.values = readValueList();
  // The key's word has been consumed by now and is not put back.
  if (line.values.empty()) return std::nullopt;
  return line;
}

// token: "," | "=" | "[" text "]" | '"' text '"' | word
Token DefReadToken::nextToken() {
  switch (rest().front()) {
    case ',': return {TokenKind::Comma, std::string(take(1))};
    case '=': return {TokenKind::Equals, std::string(take(1))};
    case '[': return readEnclosed(TokenKind::Section, "]");
    case '"': return dialect_.quotedKind ? readEnclosed(*dialect_.quotedKind, "\"") : readWord();
    default: return readWord();
  }
}

// The end of the line stands in for a missing closer.
Token DefReadToken::readEnclosed(TokenKind kind, std::string_view closer) {
  take(1);
  const std::string_view text = take(findCharacter(rest(), closer));
  take(1);
  return {kind, std::string(text)};
}

Token DefReadToken::readWord() {
  const std::string_view word =
      take(dialect_.wordsHavePairs ? findCharacter(rest(), dialect_.wordEnds)
                                   : rest().find_first_of(dialect_.wordEnds));
  return {TokenKind::Word, dialect_.lowerCasesWords ? toLowerCase(word) : std::string(word)};
}
