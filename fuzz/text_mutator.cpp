/*
 * Makes random script text for fuzzing. The constructor gathers words from the program's own
 * sources; mutate then replaces a number, inserts a controller or adds a line, filled with what
 * number, expression and values draw from those words and the tables below. These generators call
 * one another recursively and share one random engine.
 */
#include "text_mutator.h"

#include <fnmatch.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

#include "converter/param_table.h"
#include "fields.h"
#include "platform/file.h"

namespace {

// The 1 stands twice to be picked twice as often.
constexpr std::string_view kPlainNumbers[] = {"0", "1", "1", "2", "3", "-2", "0.5", "40", "-300"};
constexpr std::string_view kOperators[] = {"+",  "-",  "*",  "/",  "%", "**", "=", "!=", "<",
                                           ">=", "&&", "||", "^^", "&", "|",  "^", ":=", ","};
/// What is no number, or more than a number.
constexpr std::string_view kOddValues[] = {
    "S, NA",         "SCA, NA, SP, HT", "MAF",     "F1",    "S2",         "\"%d %f\"",
    "[0, 9]",        "Var(1)",          "FVar(1)", "Pos X", "10.0 ** 38", "10.0 ** 99",
    "-(10.0 ** 99)", "10.0 ** 99 * 0"};

// Takes runs of letters, digits, dots and square brackets that fill a whole pair of quotes. A
// string with any other byte, such as a space, is dropped, and the search goes on from that byte.
void collectQuotedWords(std::string_view code, std::vector<std::string>& words) {
  const auto endsWord = [](unsigned char c) { return !std::isalnum(c) && !std::strchr(".[]", c); };
  for (auto at = code.begin(); (at = std::find(at, code.end(), '"')) != code.end();) {
    const auto start = at + 1;
    at = std::find_if(start, code.end(), endsWord);
    // The increment steps over the closing quote, which would otherwise be taken for an opening
    // one.
    if (at != start && at != code.end() && *at == '"') words.emplace_back(start, at++);
  }
}

}  // namespace

TextMutator::TextMutator(std::string_view sources) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SOURCE_FOLDER "/src")) {
    const std::string& path = entry.path().native();
    if (fnmatch(("*/src/@(" + std::string(sources) + ")*").c_str(), path.c_str(), FNM_EXTMATCH) ==
        0) {
      collectQuotedWords(readFile(Path::fromHost(path)).value_or(""), words_);
    }
  }
}

std::string TextMutator::mutate(std::string_view text) {
  const std::vector<std::string_view> numbers = findNumbers(text);
  // The extra 1 lets the position be the text's end and keeps the limit above zero for an empty
  // text. If no newline follows, the line ends with the text.
  const size_t lineEnd = std::min(text.find('\n', below(text.size() + 1)), text.size());
  // An empty view, so withField inserts at the line's end and replaces nothing.
  const std::string_view gap = text.substr(lineEnd, 0);
  if (!numbers.empty() && below(2) == 0) {
    return withField(text, pick(numbers), below(4) == 0 ? values() : number());
  }
  // A controller is added only if a [Statedef begins before the chosen line's end. It goes in
  // front of the next section, or at the end of the text.
  if (text.find("[Statedef") < lineEnd && below(2) == 0) {
    return withField(text, text.substr(std::min(text.find("\n[", lineEnd), text.size()), 0),
                     "\n" + controller());
  }
  // The vocabulary must not be empty here, as pick takes a remainder by its size.
  return withField(text, gap, "\n" + pick(words_) + " = " + values());
}

std::string TextMutator::controller() {
  const size_t type = below(kControllerCount);
  std::string text = "[State 0]\ntype = " + std::string(kControllerKeywords[type]) + "\n";
  text += "trigger1 = " + (below(2) == 0 ? "1" : expression()) + "\n";
  // The keyword tables run in the order of the enumerators, so an index added to the first
  // enumerator gives the matching value.
  const auto controller = static_cast<Controller>(vxID_CONTROLLER + type);
  for (size_t index = 0; index < kParamKeywords.size(); ++index) {
    const auto param = static_cast<Param>(vxID_CONTROLLER_PARAM + index);
    // Skips what this controller does not take, and a third of what it does, so that missing
    // parameters are tried too.
    if (!drunvik::findValueForm(controller, param) || below(3) == 0) continue;
    const std::string value = param == Param::Attr ? "S, NA" : values();
    text += std::string(kParamKeywords[index]) + " = " + value + "\n";
  }
  return text;
}

std::string TextMutator::number() {
  return std::string(below(2) == 0 ? pick(kExtremeNumbers) : pick(kPlainNumbers));
}

std::string TextMutator::expression() {
  // Seven of the twelve outcomes are plain numbers, and a call makes on average 3.5 / 12 further
  // calls, so the recursion soon ends.
  switch (below(12)) {
    case 0: return pick(words_);
    case 1: return pick(words_) + "(" + (below(2) == 0 ? expression() : pick(words_)) + ")";
    case 2: return pick(words_) + " " + std::string(pick(kOperators)) + " " + expression();
    case 3: return "(" + expression() + std::string(pick(kOperators)) + expression() + ")";
    case 4: return std::string(pick(kOddValues));
    default: return number();
  }
}

std::string TextMutator::values() {
  return below(2) == 0 ? expression() : expression() + ", " + values();
}
