/*
 * Reads a definition line by line and treats each line by the header last seen. Lines under [Info]
 * become records at once, while those under [Files] only fill the name slots returned to the
 * caller. Lines before the first header or under another one are skipped. A bad line ends the
 * reading with nothing, and records emitted before it stay in the builder.
 */
#include "converter/def_file.h"

#include <algorithm>
#include <climits>

#include "converter/keywords.h"
#include "converter/line_read_token.h"
#include "converter/messages.h"
#include "converter/sections.h"
#include "converter/source_lines.h"
#include "platform/file.h"

namespace drunvik {
namespace {

constexpr int kLastPalette = 16;
constexpr size_t kPaletteFileCount = 12;

constexpr Keyword kInfoTexts[] = {
    {"NAME", vxINFO_NAME}, {"DISPLAYNAME", vxINFO_DISPLAYNAME}, {"AUTHOR", vxINFO_AUTHOR}};

enum class Section { Other, Info, Files };

Section readHeader(std::string_view line) {
  constexpr std::string_view kOtherHeaders[] = {"[Arcade]", kEndOfFileHeader};
  if (equalsIgnoringCase(line, "[Info]")) return Section::Info;
  if (equalsIgnoringCase(line, "[Files]")) return Section::Files;
  // A header that no test knows is logged but does not fail the file; its lines are skipped like
  // those of the known headers that have no use here.
  if (!isStateCodeHeader(line) && !isConstantsHeader(line) && !isCommandFileHeader(line) &&
      !isAnyHeaderOf(line, kOtherHeaders)) {
    console::print("Undefined Section %s\n", line);
  }
  return Section::Other;
}

// "=" word
bool readInfoText(int kind, LineReadToken& tokens, ImageBuilder& image) {
  if (!tokens.next().isKind(TokenKind::Equal)) return false;
  const sToken value = tokens.next();
  if (!value.isKind(TokenKind::Word)) return false;
  image.code.emitRecord(kind, image.strings.internString(value.text));
  return image.strings.checkCount();
}

// "=" integer { "," integer }, of which the first alone has no upper bound.
bool readPaletteDefaults(LineReadToken& tokens, CodeEmitter& code) {
  if (!tokens.next().isKind(TokenKind::Equal)) return false;
  code.emitRecord(vxINFO_PALDEFAULTS);
  // With INT_MAX as the first limit no int is too large, and from the second number on the limit
  // is 16. So "20,3" passes and "3,20" fails.
  int limit = INT_MAX;
  do {
    const sToken token = tokens.next();
    const int palette = token.intValue();
    if (!token.isKind(TokenKind::Integer) || palette > limit) return false;
    // The list is closed by a vxEND record, so a number whose low word has that value would pass
    // for the end of the list.
    if (lowWord(palette) == vxEND) return false;
    code.emitRecord(palette);
    limit = kLastPalette;
  } while (tokens.next().isKind(TokenKind::Comma));
  code.emitRecord(vxEND);
  return true;
}

bool readInfoLine(std::string_view line, ImageBuilder& image) {
  LineReadToken tokens(line);
  const std::string_view key = tokens.next().text;
  if (const auto kind = findKeyword(kInfoTexts, key)) return readInfoText(*kind, tokens, image);
  if (key == "PAL.DEFAULTS") return readPaletteDefaults(tokens, image.code);
  // These keys are accepted whatever follows them, and nothing is emitted.
  if (key == "VERSIONDATE" || key == "KORVAVERSION") return true;
  return rejectLine(kUnknownProperty, line);
}

// A file name is not cut into tokens: it is all that follows the equal sign and its spaces.
std::string_view fileNameOf(std::string_view line) {
  // A double-byte character is passed in one step of two, so its second byte is not tested on its
  // own.
  for (size_t at = 0; at < line.size(); at += isDoubleByteLead(line[at]) ? 2 : 1) {
    if (line[at] != '=') continue;
    // Only the first equal sign counts: "CNS = a=b.cns" names "a=b.cns". If nothing but spaces
    // follows, the search gives npos, and the clamp to the line's size makes substr return an
    // empty name instead of throwing.
    return line.substr(std::min(line.find_first_not_of(' ', at + 1), line.size()));
  }
  return {};
}

std::string* findSingleSlot(std::string_view key, DefFileSlots& slots) {
  if (key == "CNS") return &slots.cns;
  if (key == "STCOMMON") return &slots.stCommon;
  if (key == "CMD") return &slots.cmd;
  return key == "ST" ? &slots.st : nullptr;
}

/// Whether `key` names a file that only the game reads.
bool isGameFileKey(std::string_view key) {
  return key == "SPRITE" || key == "ANIM" || key == "SOUND" ||
         findNumbered("PAL", kPaletteFileCount, key);
}

bool readFilesLine(std::string_view line, DefFileSlots& slots) {
  const std::string_view key = LineReadToken(line).next().text;
  const std::string_view name = fileNameOf(line);
  // Accepted even without a name, since it returns before the check at the end.
  if (key == "BIN") return true;

  if (std::string* slot = findSingleSlot(key, slots)) {
    // A single slot can be filled once, and a second line for it fails the file. A repeated
    // numbered key replaces the earlier name.
    if (!slot->empty()) return false;
    *slot = name;
  } else if (const auto number = findNumbered("ST", slots.numberedSt.size(), key)) {
    // ST1 goes to index 0 and ST16 to index 15.
    slots.numberedSt[*number - 1] = name;
  } else if (!isGameFileKey(key)) {
    return rejectLine(kUnknownProperty, line);
  }
  // A missing name fails the line, also for the files that are not kept.
  return !name.empty();
}

}  // namespace

std::optional<DefFileSlots> parseDefFile(const Path& path, ImageBuilder& image) {
  auto text = readFile(path);
  if (!text) console::print("file can't open.\n");
  if (!text || text->empty()) return std::nullopt;

  DefFileSlots slots;
  Section section = Section::Other;
  SourceLines lines(*text, kDefinitionDialect);
  while (const auto line = lines.next()) {
    if (isHeader(*line)) {
      section = readHeader(*line);
    } else if (section == Section::Info) {
      if (!readInfoLine(*line, image)) return std::nullopt;
    } else if (section == Section::Files) {
      if (!readFilesLine(*line, slots)) return std::nullopt;
    }
  }
  // Closes the info section, even if no line has added to it.
  image.code.emitRecord(vxEND);
  return slots;
}

}  // namespace drunvik
