#include "converter/line_read_token.h"

#include <algorithm>

#include "converter/source_lines.h"
#include "platform/ascii.h"

namespace drunvik {
namespace {

struct Operator {
  std::string_view text;
  TokenKind kind;
};

// The first match wins, so the two-character operators come first.
// clang-format off
constexpr Operator kOperators[] = {
    {"**", TokenKind::StarStar},       {"&&", TokenKind::AndAnd},      {"||", TokenKind::BarBar},
    {"^^", TokenKind::CaretCaret},     {":=", TokenKind::Assign},      {"!=", TokenKind::NotEqual},
    {">=", TokenKind::GreaterOrEqual}, {"<=", TokenKind::LessOrEqual},
    {"=", TokenKind::Equal},           {",", TokenKind::Comma},        {"+", TokenKind::Plus},
    {"-", TokenKind::Minus},           {"*", TokenKind::Star},         {"/", TokenKind::Slash},
    {"&", TokenKind::Ampersand},       {"%", TokenKind::Percent},      {"|", TokenKind::Bar},
    {"!", TokenKind::Bang},            {"~", TokenKind::Tilde},        {"^", TokenKind::Caret},
    {"(", TokenKind::OpenParen},       {")", TokenKind::CloseParen},   {">", TokenKind::Greater},
    {"[", TokenKind::OpenBracket},     {"]", TokenKind::CloseBracket}, {"<", TokenKind::Less},
};
// clang-format on

// A projectile's id is written right behind these words, as in ProjHit1200, so a word ends there...
constexpr std::string_view kIdPrefixes[] = {"PROJCONTACT", "PROJGUARDED", "PROJHIT"};
// ...unless it is one of the keywords that merely begin the same way.
constexpr std::string_view kWholeWords[] = {"PROJCONTACTTIME", "PROJGUARDEDTIME", "PROJHITTIME",
                                            "PROJHITANIM", "PROJHITS"};

bool isDelimiter(char c) {
  constexpr std::string_view kDelimiters = "\t \"!%&()*+,-/:<=>[]^|~";
  return kDelimiters.find(c) != std::string_view::npos;
}

bool startsWithWord(std::string_view text, std::string_view word) {
  return startsWithIgnoringCase(text, word) &&
         (text.size() == word.size() || isDelimiter(text[word.size()]));
}

size_t scanWordEnd(std::string_view text) {
  for (const std::string_view word : kWholeWords) {
    if (startsWithWord(text, word)) return word.size();
  }
  for (const std::string_view prefix : kIdPrefixes) {
    if (startsWithIgnoringCase(text, prefix)) return prefix.size();
  }
  size_t end = 0;
  while (end < text.size() && !isDelimiter(text[end])) end += isDoubleByteLead(text[end]) ? 2 : 1;
  return std::min(end, text.size());
}

}  // namespace

sToken LineReadToken::next() {
  rest_ = skipBlanks(rest_);
  if (rest_.empty()) return endToken();
  if (rest_.front() == '"') return takeQuoted();
  return isDelimiter(rest_.front()) ? takeOperator() : takeWord();
}

sToken LineReadToken::take(TokenKind kind, size_t length) {
  const sToken token(kind, rest_.substr(0, length));
  rest_.remove_prefix(token.text.size());
  return token;
}

// There are no escapes, and a string that is never closed takes the rest of the line.
sToken LineReadToken::takeQuoted() {
  rest_.remove_prefix(1);
  sToken token = take(TokenKind::Word, rest_.find('"'));
  token.quoted = true;
  if (!rest_.empty()) rest_.remove_prefix(1);
  return token;
}

sToken LineReadToken::takeOperator() {
  for (const Operator& candidate : kOperators) {
    if (rest_.starts_with(candidate.text)) return take(candidate.kind, candidate.text.size());
  }
  return take(TokenKind::Word, 1);  // A lone colon.
}

sToken LineReadToken::takeWord() {
  sToken token = take(TokenKind::Word, scanWordEnd(rest_));
  if (isAsciiDigit(token.text.front()) || token.text.front() == '.') {
    token.kind =
        token.text.find('.') == std::string_view::npos ? TokenKind::Integer : TokenKind::Real;
  }
  return token;
}

}  // namespace drunvik
