/*
 * Turns animation text into actions, one line at a time. The first token decides whether a line is
 * a keyword, an action header or a frame. Box lines only fill the two pending lists; the next
 * frame line copies them into its frame, so boxes must come before the frame they belong to. The
 * open action and both lists live on in the parser between lines. Each parse step relies on a
 * failed `expectToken` leaving the token in place for the next attempt.
 */
#include "graphics/air_parser.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "graphics/air.h"
#include "graphics/sprite_archive.h"
#include "platform/console.h"
#include "platform/numbers.h"
#include "platform/shift_jis.h"

namespace {

// Bounds what a single box header can allocate, since its count is taken before any box is read.
constexpr int kMaxBoxCount = 4096;

// Factors that an effect does not name are full, so the table below spells out only the halved
// ones.
struct ColourEffect {
  BlendMode mode;
  int dest = kFullFactor;
  int source = kFullFactor;
};

constexpr std::pair<std::string_view, ColourEffect> kNamedEffects[] = {
    {"a", {BLEND_ADD}},
    {"a1", {BLEND_ADD, kHalfFactor}},
    {"a2", {BLEND_ADD}},
    {"a3", {BLEND_ADD}},
    {"a4", {BLEND_ADD}},
    {"a5", {BLEND_ADD}},
    {"a6", {BLEND_ADD}},
    {"a7", {BLEND_ADD}},
    {"a8", {BLEND_ADD}},
    {"s", {BLEND_SUB}},
    {"s1", {BLEND_SUB, kHalfFactor}},
};

/// Takes the digits off the front of `text`. Their value stops growing at `limit`.
int takeDigits(std::string_view& text, int limit) {
  int value = 0;
  for (; !text.empty() && isAsciiDigit(text.front()); text.remove_prefix(1)) {
    // Clamping at each digit keeps long numbers from overflowing. With a limit of 4097, "99999"
    // goes 9, 99, 999, 4097, 4097. No digits at all give 0.
    value = std::min(value * 10 + (text.front() - '0'), limit);
  }
  return value;
}

bool takePrefix(std::string_view& text, std::string_view prefix) {
  if (!startsWithIgnoringCase(text, prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// effect: name | "as" { digit } "d" { digit }
std::optional<ColourEffect> findColourEffect(std::string_view word) {
  for (const auto& [name, effect] : kNamedEffects) {
    if (equalsIgnoringCase(word, name)) return effect;
  }
  // The source comes first in the text, though the struct holds the destination first: "as20d10"
  // gives source 20 and destination 10. Missing digits count as 0, and text after the last digits
  // is ignored.
  if (!takePrefix(word, "as")) return std::nullopt;
  const int source = takeDigits(word, kFullFactor);
  if (!takePrefix(word, "d")) return std::nullopt;
  return ColourEffect{BLEND_ADD, takeDigits(word, kFullFactor), source};
}

void parseColourEffect(AirReadToken& in, gmAirElement& frame) {
  if (!in.expectToken(TokenKind::Word)) return;
  const std::optional<ColourEffect> effect = findColourEffect(in.tokenText());
  // The frame keeps its default blend and is still added.
  if (!effect) return console::print("色エフェクトの指定が変です。[%s]\n", in.tokenText());
  frame.blendMode = effect->mode;
  frame.blendDest = effect->dest;
  frame.blendSource = effect->source;
}

// flip: "H" | "V" | "HV" | "VH"
void parseFlip(AirReadToken& in, gmAirElement& frame) {
  // The flip may be left empty, as in "0,0,0,0,5,,a": the second comma is no word and stays for
  // the caller, which goes on to the effect.
  if (!in.expectToken(TokenKind::Word)) return;
  const std::string word = toLowerCase(in.tokenText());
  const bool both = word == "hv" || word == "vh";
  frame.flipH = both || word == "h";
  frame.flipV = both || word == "v";
  if (!frame.flipH && !frame.flipV) console::print("反転はH,V,HVで書いて下さい\n");
}

// more: { "," signed }
bool parseMoreNumbers(AirReadToken& in, std::initializer_list<int*> fields) {
  // Fields before the first bad one are already written on failure, so callers must discard their
  // results then.
  for (int* field : fields) {
    if (!in.expectToken(TokenKind::Comma)) return false;
    const std::optional<int> number = in.readSignedNumber();
    if (!number) return false;
    *field = *number;
  }
  return true;
}

/// A count or an index of boxes. Every number beyond the limit reads as the one just above it.
std::optional<int> parseBoxNumber(AirReadToken& in) {
  if (!in.expectToken(TokenKind::Number)) return std::nullopt;
  std::string_view digits = in.tokenText();
  // One above the limit is enough for callers to reject a count. As an index it is out of range
  // for any list, as none holds more than 4096 boxes.
  return takeDigits(digits, kMaxBoxCount + 1);
}

// box: "[" number "]" "=" signed "," signed "," signed "," signed
void parseBox(AirReadToken& in, std::span<sRECT> boxes) {
  if (!in.expectToken(TokenKind::OpenBracket)) return;
  const std::optional<int> index = parseBoxNumber(in);
  // Boxes are accepted only within the count that the header announced; the list never grows here.
  if (!index || *index >= std::ssize(boxes)) return;
  if (!in.expectToken(TokenKind::CloseBracket) || !in.expectToken(TokenKind::Equals)) return;
  const std::optional<int> x1 = in.readSignedNumber();
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  if (!x1 || !parseMoreNumbers(in, {&y1, &x2, &y2})) return;
  // Corners may come in any order: "10,-5,-10,0" is stored as left -10, top -5, right 10, bottom
  // 0.
  boxes[*index] = {std::min(*x1, x2), std::min(y1, y2), std::max(*x1, x2), std::max(y1, y2)};
}

/// Only another word draws the complaint; any other token just fails.
bool expectKeyword(AirReadToken& in, std::string_view keyword, console::Format complaint) {
  if (!in.expectToken(TokenKind::Word)) return false;
  if (equalsIgnoringCase(in.tokenText(), keyword)) return true;
  console::print(complaint);
  return false;
}

// Every frame lasts at least one tick, so a time of 0 becomes 1; a negative time holds the frame
// for ever.
int durationOf(int time) { return time < 0 ? kEndlessTicks : std::max(time, 1); }

}  // namespace

// line: keywordLine | "[" actionHeader | frameLine
void AirParser::parseLine(std::string_view line) {
  AirReadToken in(line);
  if (in.expectToken(TokenKind::Word)) {
    parseKeywordLine(in);
  } else if (in.expectToken(TokenKind::OpenBracket)) {
    parseActionHeader(in);
  } else {
    parseFrameLine(in);
  }
}

// keywordLine: "loopstart" | ("Clsn1Default" | "Clsn2Default") defaultBoxHeader
//            | ("Clsn1" | "Clsn2" | "Clsn") boxLine
void AirParser::parseKeywordLine(AirReadToken& in) {
  const std::string keyword = toLowerCase(in.tokenText());
  if (keyword == "clsn1default") return parseDefaultBoxHeader(in, clsn1_);
  if (keyword == "clsn2default") return parseDefaultBoxHeader(in, clsn2_);
  if (keyword == "clsn1") return parseBoxLine(in, clsn1_);
  if (keyword == "clsn2") return parseBoxLine(in, clsn2_);
  // A bare "Clsn" fills the list whose header was read last, or the second list before any header.
  if (keyword == "clsn") return parseBoxLine(in, *clsnTarget_);
  if (action_ && (keyword == "loopstart" || keyword == "loopstarts")) {
    // The count so far is the index of the next frame. If none follows, `loopIndex` falls back to
    // the first.
    action_->loopStart = action_->elementCount();
  }
}

// actionHeader: "begin" "action" number "]"
void AirParser::parseActionHeader(AirReadToken& in) {
  // Any failure up to the closing bracket leaves the previous action open, and the frames that
  // follow are added to that one.
  if (!expectKeyword(in, "begin", "beginがありません。\n") ||
      !expectKeyword(in, "action", "beginの後にactionがありません。\n") ||
      !in.expectToken(TokenKind::Number)) {
    return;
  }
  const int number = parseInt(in.tokenText());
  if (number < 0) return console::print("Action番号の指定が変です。\n");
  if (!in.expectToken(TokenKind::CloseBracket)) return console::print("]がありません。\n");
  action_ = &set_.addAction(gmAirAnime(number));
  // Boxes do not carry over into a new action, but a list's default state does.
  clsn1_.boxes.clear();
  clsn2_.boxes.clear();
}

// defaultBoxHeader: [":" number]
void AirParser::parseDefaultBoxHeader(AirReadToken& in, BoxList& list) {
  // Without a readable count the list keeps its boxes and merely becomes a default one. An empty
  // optional compares as less than any number, so it passes the check below.
  const auto count = in.expectToken(TokenKind::Colon) ? parseBoxNumber(in) : std::nullopt;
  if (count > kMaxBoxCount) return;
  clsnTarget_ = &list;
  list.isDefault = true;
  if (count) list.boxes.assign(*count, {});
}

// boxLine: ":" number | box
void AirParser::parseBoxLine(AirReadToken& in, BoxList& list) {
  // No colon means that this is a single box, not a header.
  if (!in.expectToken(TokenKind::Colon)) return parseBox(in, list.boxes);
  const std::optional<int> count = parseBoxNumber(in);
  if (!count || *count > kMaxBoxCount) return;
  clsnTarget_ = &list;
  // This cancels a default list for good: the frames after the next one get no boxes.
  list = {.boxes = std::vector<sRECT>(*count), .isDefault = false};
}

// frameLine: group "," image "," x "," y "," time ["," [flip] ["," [effect]]]
void AirParser::parseFrameLine(AirReadToken& in) {
  const std::optional<int> group = in.readSignedNumber();
  if (!group) return console::print("文法エラー\n");
  gmAirElement frame{.group = *group};
  int time = 0;
  if (!parseMoreNumbers(in, {&frame.image, &frame.x, &frame.y, &time})) return;
  if (in.expectToken(TokenKind::Comma)) {
    parseFlip(in, frame);
    if (in.expectToken(TokenKind::Comma)) parseColourEffect(in, frame);
  }
  // A frame before the first action is dropped, yet it still uses up the boxes below. A line that
  // failed earlier does not, so its boxes go to the next frame.
  if (action_) addFrame(std::move(frame), time);
  for (BoxList* list : {&clsn1_, &clsn2_}) {
    if (!list->isDefault) list->boxes.clear();
  }
}

void AirParser::addFrame(gmAirElement frame, int time) {
  // Must run before the frame is appended, as `length` is the end of the last frame. Times 4, 0
  // and -1 give end ticks 4, 5 and 65540, the last of which counts as endless.
  frame.endTick = saturatingAdd(action_->length(), durationOf(time));
  frame.clsn1 = copyForFrame(clsn1_);
  frame.clsn2 = copyForFrame(clsn2_);
  if (set_.spriteArchive_) frame.sprite = set_.spriteArchive_->findSprite(frame.group, frame.image);
  if (frame.sprite) frame.buildCorners();
  action_->elements.push_back(std::move(frame));
}

std::vector<sRECT> AirParser::copyForFrame(const BoxList& list) {
  // A list that exceeds what is left is omitted whole, never cut short. Nothing is deducted then,
  // so a smaller list can still fit later.
  if (list.boxes.size() > boxesLeft_) return {};
  boxesLeft_ -= list.boxes.size();
  return list.boxes;
}
