/*
 * Reads the roster of characters and stages from a text file, line by line. A header line sets the
 * current section, and that section decides how the following lines are parsed, so the order of
 * lines matters. Stage paths and stage names are parallel lists: names start as copies of the
 * paths until readDisplayNames replaces them. Callers share one roster through getSelectDef.
 */
#include "selection/roster.h"

#include <optional>
#include <utility>

#include "platform/ascii.h"
#include "platform/numbers.h"

namespace {

/// Blanks after a comma are skipped; those before one belong to the column.
std::vector<std::string> splitColumns(std::string_view line) {
  std::vector<std::string> columns;
  for (;;) {
    const size_t comma = line.find(',');
    // Line-end characters are removed here, so the last column compares and tests as empty
    // correctly.
    std::erase_if(columns.emplace_back(line.substr(0, comma)), isLineEnd);
    if (comma == std::string_view::npos) return columns;
    line = skipBlanks(line.substr(comma + 1));
  }
}

std::string definitionPathOf(const std::string& name) {
  const bool isPath = name.find('/') != std::string::npos;
  // "abc" becomes "chars/abc/abc.def", while "abc/alt.def" becomes "chars/abc/alt.def".
  return "chars/" + (isPath ? name : name + "/" + name + ".def");
}

std::optional<std::string_view> optionValue(std::string_view column, std::string_view prefix) {
  if (!startsWithIgnoringCase(column, prefix)) return std::nullopt;
  return column.substr(prefix.size());
}

void applyOption(gmSelCharaData& entry, std::string_view column) {
  if (const auto music = optionValue(column, "music=")) entry.music = *music;
  if (const auto order = optionValue(column, "order=")) entry.order = parseInt(*order);
  if (const auto flag = optionValue(column, "includestage=")) entry.includeStage = parseInt(*flag);
}

}  // namespace

void gmSelectDef::load(const Path& path) {
  // Also resets the section, so lines before the first header of a new file are ignored.
  clear();
  readTextLines(*this, path);
}

void gmSelectDef::clear() {
  section_ = RosterSection::None;
  characters.clear();
  stagePaths.clear();
  stageNames.clear();
}

int gmSelectDef::handleLine(std::string_view line) {
  if (enterSection(line)) return 0;
  line = skipBlanks(line);
  if (line.empty()) return 0;
  if (section_ == RosterSection::Characters) addCharacter(line);
  if (section_ == RosterSection::ExtraStages) addStage(line);
  return 0;
}

// Any other line in brackets is content of the section that it stands in.
bool gmSelectDef::enterSection(std::string_view line) {
  static constexpr std::pair<std::string_view, RosterSection> kHeaders[] = {
      {"[Characters]", RosterSection::Characters},
      {"[ExtraStages]", RosterSection::ExtraStages},
      {"[Options]", RosterSection::Options},
  };
  for (const auto& [header, section] : kHeaders) {
    // Only the start of the line is compared, so text after the closing bracket does not matter.
    if (!startsWithIgnoringCase(line, header)) continue;
    section_ = section;
    return true;
  }
  return false;
}

// line: "randomselect" | name "," stage { "," option }
void gmSelectDef::addCharacter(std::string_view line) {
  const std::vector<std::string> columns = splitColumns(line);
  if (columns.front() == gmSelCharaData::kRandomSelect) {
    characters.push_back({.defPath = columns.front()});
    return;
  }
  // A character needs a stage column, and a line that ends in a comma adds nothing.
  if (columns.size() < 2 || columns.back().empty()) return;

  gmSelCharaData entry{.defPath = definitionPathOf(columns[0]), .stage = columns[1]};
  for (size_t index = 2; index < columns.size(); ++index) applyOption(entry, columns[index]);
  characters.push_back(std::move(entry));
}

void gmSelectDef::addStage(std::string_view line) {
  std::string path(line.substr(0, line.find_first_of(" \t")));
  std::erase_if(path, isLineEnd);
  stagePaths.push_back(path);
  // The path stands in as the name, which keeps both lists the same length.
  stageNames.push_back(path);
}

void gmSelectDef::readDisplayNames(StageNamer nameOf) {
  stageNames.clear();
  for (const std::string& path : stagePaths) stageNames.push_back(nameOf(path));
}

const gmSelCharaData* gmSelectDef::findCharacter(int index) const {
  // The pointer refers into the vector, so loading or clearing the roster invalidates it.
  return isIndexOf(index, std::ssize(characters)) ? &characters[index] : nullptr;
}

gmSelectDef& getSelectDef() {
  static gmSelectDef roster;
  return roster;
}
