/*
 * Sorts the lines of a state file into blocks of tokens in the order that the image needs. Headers
 * switch the section, and other lines go to the handler of the statedef or controller they stand
 * in; elsewhere they are passed over. Statedef lines are written as they come, while the lines of
 * a controller are gathered in controller_ and written only when its section ends, since they may
 * stand in the file in another order. A change of section therefore has to leave the old one
 * before it enters the new.
 */
#include "converter/state_classifier.h"

#include <algorithm>

#include "converter/keywords.h"
#include "converter/messages.h"
#include "converter/resource_prefix.h"
#include "converter/sections.h"
#include "converter/source_lines.h"

namespace drunvik {
namespace {

// Few files are denser than this, so the sequence seldom has to be moved as it grows.
constexpr size_t kBytesPerToken = 2;

struct LetterParam {
  StatedefParam param;
  std::string_view letters;
  console::Format complaint;
};

constexpr LetterParam kLetterParams[] = {
    {StatedefParam::Type, "SCALU", "S,C,A,L,Uで指定してください\n"},
    {StatedefParam::MoveType, "AIHU", "A,I,H,Uで指定してください\n"},
    {StatedefParam::Physics, "SCANU", "S,C,A,N,Uで指定してください\n"},
};

const LetterParam* findLetterParam(StatedefParam param) {
  const LetterParam* found = std::ranges::find(kLetterParams, param, &LetterParam::param);
  return found == std::end(kLetterParams) ? nullptr : found;
}

bool isLetterOf(const LetterParam& param, std::string_view text) {
  // The length has to be checked as well, because find alone would accept SC, a run of the
  // letters, and an empty text.
  return text.size() == 1 && param.letters.find(text) != std::string_view::npos;
}

// The kind is the letter's position in this string: S gives 0, A gives 2 and U gives 7. isLetterOf
// has to pass first, as an unknown letter has no position.
TokenKind stateLetterCode(std::string_view letter) {
  return kindOf(std::string_view("SCAIHNLU").find(letter));
}

bool expectEqualSign(LineReadToken& tokens, std::string_view line) {
  return tokens.next().isKind(TokenKind::Equal) || rejectLine(kMissingEqualSign, line);
}

// [ "-" ] integer "]"
std::optional<int> readStateNumber(std::string_view header) {
  // The caller has matched the header's start, so the cut is within the text. `[Statedef -1]`
  // yields a minus, 1 and the bracket, and gives -1. What follows the bracket is ignored.
  LineReadToken tokens(header.substr(kStatedefHeaderStart.size()));
  sToken number = tokens.next();
  const bool negative = number.isKind(TokenKind::Minus);
  if (negative) number = tokens.next();

  if (!number.isKind(TokenKind::Integer)) {
    console::print("ステート番号が変です。%s\n", header);
    return std::nullopt;
  }
  if (tokens.next().text != "]") {
    console::print("]がありません。%s\n", header);
    return std::nullopt;
  }
  return negative ? wrapNeg(number.intValue()) : number.intValue();
}

/// Splits a word such as SVAR, as in `sparkno = SVar(1)`.
bool splitPrefixedTrigger(const sToken& word, std::vector<sToken>& tokens) {
  if (!hasResourcePrefix(word)) return false;
  const auto trigger = findTrigger(word.text.substr(1));
  if (trigger) splitPrefix(word, kindOf(*trigger), tokens);
  return trigger.has_value();
}

void classifyWord(const sToken& word, std::vector<sToken>& tokens) {
  // The whole word is tried first, so a trigger whose own name begins with S or F is not cut. A
  // word that fits none of the three cases stays as it is.
  if (const auto trigger = findTrigger(word.text)) {
    tokens.emplace_back(kindOf(*trigger), word.text);
  } else if (!splitPrefixedTrigger(word, tokens) && !splitPrefixedNumber(word, tokens)) {
    tokens.push_back(word);
  }
}

}  // namespace

bool takesLetter(StatedefParam param) { return findLetterParam(param) != nullptr; }

std::span<const sToken> StateClassifier::classify(std::span<char> text) {
  // This ends the life of the tokens from the previous call. section_ needs no reset, because the
  // closing header of that call left it at Other.
  stateTokens_.clear();
  stateTokens_.reserve(text.size() / kBytesPerToken);
  integerTexts_.clear();

  SourceLines lines(text, kStateDialect);
  while (const auto line = lines.next()) handleStateLine(*line);
  // Acts as a last header: it writes out the section still open and then the end token of the
  // whole sequence.
  handleStateLine(kEndOfFileHeader);
  return stateTokens_;
}

void StateClassifier::handleStateLine(std::string_view line) {
  if (isHeader(line)) {
    handleHeader(line);
  } else if (section_ == StateSectionKind::Statedef) {
    handleStatedefLine(line);
  } else if (section_ == StateSectionKind::State) {
    handleControllerLine(line);
  }
}

void StateClassifier::handleHeader(std::string_view line) {
  if (startsWithIgnoringCase(line, kStatedefHeaderStart)) return handleStatedefHeader(line);

  // The number in a [State] header is not read: a controller belongs to the last statedef.
  if (startsWithIgnoringCase(line, kStateHeaderStart)) {
    return changeStateSection(StateSectionKind::State);
  }

  changeStateSection(StateSectionKind::Other);
  if (equalsIgnoringCase(line, kEndOfFileHeader)) {
    stateTokens_.push_back(endToken());
  } else if (!isConstantsHeader(line) && !isCommandFileHeader(line)) {
    console::print(kUnknownSection, line);
  }
}

// After a header with a bad number, the section before it goes on.
void StateClassifier::handleStatedefHeader(std::string_view line) {
  const auto number = readStateNumber(line);
  if (!number) return;
  // The controller that ends here still belongs to the old number.
  leaveStateSection();
  currentStateNo_ = *number;
  enterStateSection(StateSectionKind::Statedef);
}

void StateClassifier::handleStatedefLine(std::string_view line) {
  LineReadToken tokens(line);
  const std::string_view key = tokens.next().text;
  const auto param = findStatedefParam(key);
  if (!param) {
    rejectLine(kUnknownProperty, line);
    return;
  }
  if (!expectEqualSign(tokens, line)) return;

  const sToken head = {kindOf(*param), key};
  const LetterParam* letterParam = findLetterParam(*param);
  // The equal sign has been consumed here, so a statedef line is written without it. Controller
  // lines are cut anew from their start when written, and keep theirs.
  if (!letterParam) return writeLine(head, tokens);

  const std::string_view letter = tokens.next().text;
  if (isLetterOf(*letterParam, letter)) {
    stateTokens_.insert(stateTokens_.end(), {head, {stateLetterCode(letter), letter}, endToken()});
  } else {
    rejectLine(letterParam->complaint, line);
  }
}

void StateClassifier::handleControllerLine(std::string_view line) {
  LineReadToken tokens(line);
  const std::string_view key = tokens.next().text;
  if (key == "TYPE") {
    if (expectEqualSign(tokens, line)) handleControllerType(tokens.next().text, line);
  } else if (Lines* list = controller_.findOwnList(key)) {
    if (expectEqualSign(tokens, line)) list->emplace_back(line);
  } else if (findParam(key)) {
    // No equal sign is looked for yet, since an index may come first: var(3) = 5.
    controller_.paramLineList.emplace_back(line);
  } else {
    rejectLine(kUnknownProperty, line);
  }
}

void StateClassifier::handleControllerType(std::string_view name, std::string_view line) {
  const auto id = findController(name);
  if (!id) {
    rejectLine("知らないStateControlerです。\n", line);
  } else if (controller_.id) {
    console::print("Stateセクション内に複数のTYPEが定義されています。\n");
  } else {
    controller_.id = id;
  }
}

StateClassifier::Lines* StateClassifier::ControllerSection::findOwnList(std::string_view key) {
  // Slot 0 is TRIGGERALL and slot n is TRIGGERn. An optional that holds 0 still counts as true, so
  // TRIGGERALL passes the test below.
  const auto group = key == "TRIGGERALL" ? 0 : findNumbered("TRIGGER", kMaxTriggerGroups, key);
  if (group) return &triggerLineLists[*group];
  for (size_t index = 0; index < kSpecialParams.size(); ++index) {
    if (key == kParamKeywords[indexOf(kSpecialParams[index])]) return &specialParamLineLists[index];
  }
  return nullptr;
}

void StateClassifier::changeStateSection(StateSectionKind kind) {
  leaveStateSection();
  enterStateSection(kind);
}

void StateClassifier::enterStateSection(StateSectionKind kind) {
  section_ = kind;
  if (kind == StateSectionKind::Statedef) {
    writeInteger(vxREC_STATEDEF);
    writeInteger(currentStateNo_);
  } else if (kind == StateSectionKind::State) {
    controller_ = {};
  }
}

void StateClassifier::leaveStateSection() {
  if (section_ == StateSectionKind::Statedef) stateTokens_.push_back(endToken());
  if (section_ == StateSectionKind::State) writeController();
}

void StateClassifier::writeController() {
  // Without a usable type the whole section is left out, its trigger and parameter lines included.
  if (!controller_.id || controller_.id == Controller::Null) return;
  writeInteger(vxREC_STATE);
  writeInteger(currentStateNo_);
  writeInteger(static_cast<int>(*controller_.id));
  writeTriggerLines();
  for (const Lines& lines : controller_.specialParamLineLists) writeParamLines(lines);
  writeParamLines(controller_.paramLineList);
  stateTokens_.push_back(endToken());
}

void StateClassifier::writeTriggerLines() {
  // Group 0 may be empty without ending the loop. With lines for TRIGGER1, TRIGGER2 and TRIGGER4,
  // the first two are written and the last is not.
  for (size_t group = 0; group <= kMaxTriggerGroups; ++group) {
    const Lines& lines = controller_.triggerLineLists[group];
    // A gap in the numbers drops every group above it.
    if (group > 0 && lines.empty()) return;
    for (const std::string_view line : lines) {
      LineReadToken tokens(line);
      // Taking the key here moves the tokenizer past it, so writeLine goes on with what follows.
      // The kind counts up from vxLINE_TRIGGERALL, which gives TRIGGER2 that value plus 2.
      writeLine({kindOf(vxLINE_TRIGGERALL + group), tokens.next().text}, tokens);
    }
  }
}

void StateClassifier::writeParamLines(const Lines& lines) {
  for (const std::string_view line : lines) {
    LineReadToken tokens(line);
    const std::string_view key = tokens.next().text;
    // Has a value, because handleControllerLine kept only lines whose key matched a parameter.
    writeLine({kindOf(findParam(key).value()), key}, tokens);
  }
}

void StateClassifier::writeLine(const sToken& head, LineReadToken& rest) {
  stateTokens_.push_back(head);
  classifyLineTokens(rest);
  stateTokens_.push_back(endToken());
}

void StateClassifier::writeInteger(int value) {
  // The token refers to the string's characters, so the string must not move. A deque leaves its
  // elements in place as it grows at the end; a vector could move them, and short texts with them.
  stateTokens_.emplace_back(TokenKind::Integer, integerTexts_.emplace_back(std::to_string(value)));
}

// A quoted string stays a string, so that a command may be called "F1" or "E".
void StateClassifier::classifyLineTokens(LineReadToken& rest) {
  for (sToken token = rest.next(); !token.isKind(TokenKind::End); token = rest.next()) {
    if (token.isKind(TokenKind::Word) && !token.quoted) {
      classifyWord(token, stateTokens_);
    } else {
      stateTokens_.push_back(token);
    }
  }
}

}  // namespace drunvik
