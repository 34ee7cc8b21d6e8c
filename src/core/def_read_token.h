#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/read_token.h"

/// How one kind of definition file differs from the others.
struct DefDialect {
  /// The characters before which a word ends.
  std::string_view wordEnds;
  /// What text in double quotes is; without a kind, quotes are ordinary characters.
  std::optional<TokenKind> quotedKind;
  bool lowerCasesWords = false;
  /// Whether a lead byte inside a word protects the byte after it.
  bool wordsHavePairs = true;
  /// Whether a decimal point counts as a digit.
  bool pointIsDigit = false;
};

/// A key with at least one value.
struct KeyLine {
  std::string key;
  std::vector<std::string> values;
};

/// The scanner of "[Section]" and "key = value, value" lines.
class DefReadToken : public ReadToken {
 public:
  DefReadToken(std::string_view line, const DefDialect& dialect)
      : ReadToken(line), dialect_(dialect) {}

  bool isDigit(char c) const override {
    return isAsciiDigit(c) || (dialect_.pointIsDigit && c == '.');
  }

  /// Takes the next token if it is a word or a quoted string.
  bool expectValue();

  /// The values that follow an equals sign, up to the first token that breaks the pattern of values
  /// with commas between them. Empty if the first token is no value.
  std::vector<std::string> readValueList();
  /// Nothing unless a word, an equals sign and a value come next.
  std::optional<KeyLine> readKeyLine();

 private:
  Token nextToken() override;
  Token readEnclosed(TokenKind kind, std::string_view closer);
  Token readWord();

  DefDialect dialect_;
};

/// Character definitions, the fight's resources and the screen pack: words arrive in lower case.
struct CharaReadToken : DefReadToken {
  explicit CharaReadToken(std::string_view line)
      : DefReadToken(line, {.wordEnds = " \t\r\n,=",
                            .quotedKind = TokenKind::String,
                            .lowerCasesWords = true,
                            .pointIsDigit = true}) {}
};

/// Command files.
struct CmdReadToken : DefReadToken {
  explicit CmdReadToken(std::string_view line)
      : DefReadToken(line, {.wordEnds = " \t\r\n,=", .quotedKind = TokenKind::String}) {}
};

/// Font descriptions: an equals sign does not end a word, so a key needs a blank after it.
struct FntReadToken : DefReadToken {
  explicit FntReadToken(std::string_view line)
      : DefReadToken(line, {.wordEnds = " \t\r\n,", .pointIsDigit = true}) {}
};

/// Stages and screen backgrounds: quoted text is a word like any other.
struct StageReadToken : DefReadToken {
  explicit StageReadToken(std::string_view line)
      : DefReadToken(line, {.wordEnds = " \t\r\n,=\"",
                            .quotedKind = TokenKind::Word,
                            .wordsHavePairs = false,
                            .pointIsDigit = true}) {}
};
