/*
 * Compiles the constants sections of a source into one record for each `key = values` line.
 * `convertConstants` walks the lines and tracks whether it is inside such a section, and
 * `compileConstant` resolves the key, splits the rest into tokens and has the elements pushed into
 * the open record. The first line that fails ends the whole conversion.
 */
#include "converter/constants_file.h"

#include <vector>

#include "converter/keywords.h"
#include "converter/line_compiler.h"
#include "converter/line_read_token.h"
#include "converter/messages.h"
#include "converter/resource_prefix.h"
#include "converter/sections.h"
#include "converter/source_files.h"
#include "converter/source_lines.h"

namespace drunvik {
namespace {

// Trigger words are not told from other words here, so a constant is made of numbers alone.
std::vector<sToken> readValueTokens(LineReadToken& reader) {
  std::vector<sToken> tokens;
  do {
    const sToken token = reader.next();
    // A token that is not split is kept whole. The End token is kept as well, since it stops this
    // loop.
    if (!splitPrefixedNumber(token, tokens)) tokens.push_back(token);
  } while (!tokens.back().isKind(TokenKind::End));
  return tokens;
}

// element = "," | [ "S" | "F" ] expression
// An empty element is a comma of its own between the separators: 1,,,2 has three elements.
bool compileElement(LineCompiler& values) {
  // In 1,,,2 the first comma separates, the second is the empty element and the third separates
  // again.
  if (values.tokens.accept(TokenKind::Comma)) {
    values.code.emitPushEmpty();
    return true;
  }
  const bool own = values.tokens.acceptWord("S");
  const bool prefixed = own || values.tokens.acceptWord("F");
  if (!values.compileExpression()) return false;
  // The prefix is written before the number in the source but pushed after it, so S5 pushes 5 and
  // then the prefix.
  if (prefixed) values.code.emitPushInt(own ? kOwnResourcePrefix : kCommonResourcePrefix);
  return true;
}

// values = [ element { "," element } [ "," ] ]
bool compileValues(LineCompiler& values, std::string_view line) {
  // Testing for the end here permits an empty list and a trailing comma.
  while (!values.tokens.atEnd()) {
    if (!compileElement(values)) {
      if (values.isTooComplex()) console::print(kLineNotConverted, line);
      return false;
    }
    if (!values.tokens.accept(TokenKind::Comma) && !values.tokens.atEnd()) {
      return rejectLine("パラメータの数が多すぎたり、パラメータの値が変です。\n", line);
    }
  }
  return true;
}

// constant = key "=" values
bool compileConstant(std::string_view line, ImageBuilder& image) {
  LineReadToken reader(line);
  const auto key = findConstantKey(reader.next().text);
  if (!key) return rejectLine(kUnknownProperty, line);
  if (!reader.next().isKind(TokenKind::Equal)) return rejectLine(kMissingEqualSign, line);

  const std::vector<sToken> tokens = readValueTokens(reader);
  LineCompiler values(tokens, image);
  image.code.beginLine(*key);
  // A line that fails returns before the commit, so its half-built record never reaches the
  // output.
  if (!compileValues(values, line)) return false;
  image.code.patchLength();
  return image.code.commitRecord();
}

}  // namespace

bool convertConstants(const Path& path, ImageBuilder& image) {
  auto text = readSource(path);
  if (!text) return false;

  bool inConstants = false;
  SourceLines lines(*text, kConstantsDialect);
  while (const auto line = lines.next()) {
    if (isHeader(*line)) {
      inConstants = isConstantsHeader(*line);
      // State code is passed over silently, and other unknown sections are reported. The lines of
      // both are skipped.
      if (!inConstants && !isStateCodeHeader(*line)) console::print(kUnknownSection, *line);
    } else if (inConstants && !compileConstant(*line, image)) {
      return false;
    }
  }
  // The end mark stands alone, without a length word.
  image.code.emitRecord(vxEND);
  return true;
}

}  // namespace drunvik
