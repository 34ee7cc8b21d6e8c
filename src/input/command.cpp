/*
 * Reads a command file line by line into a list of command tables, and matches these against a
 * player's keys once per frame. Each line first updates the section state, which decides whether
 * its tokens go to the newest table, to the stored definitions or nowhere.
 */
#include "input/command.h"

#include <utility>

#include "core/def_read_token.h"
#include "input/key_system.h"
#include "platform/ascii.h"
#include "platform/console.h"
#include "platform/numbers.h"

namespace {

constexpr int kDefaultCommandTime = 15;

}  // namespace

void gmCommand::matchCommands(int facing) {
  sKey& key = getKeySystem().key[player];
  key.facing = facing;
  // All three key sets are turned for the facing, because the elements are written for a character
  // that faces right.
  const JudgedKeys keys{key.applyFacing(key.cur), key.applyFacing(key.pressed),
                        key.applyFacing(key.released)};
  for (gmCmdTbl& table : tables_) {
    // Every table is matched even after one completes, since `match` also advances its progress
    // and its window.
    if (table.match(keys)) completedCommands.emplace_back(table.name);
  }
}

int gmCommand::handleLine(std::string_view line) {
  trackSection(line);
  CmdReadToken tokens(line);
  if (sectionState_ == CommandSection::commandSection) readCommandLine(tokens, line);
  if (sectionState_ == CommandSection::definitionSection) readDefinitionLine(tokens, line);
  return 0;
}

// The states that follow "[Statedef -1]" have their own headers, and are for the compiler.
void gmCommand::trackSection(std::string_view line) {
  // This test comes first and in every state, so a later "[Command]" ends the ignored section; no
  // other header does.
  if (startsWithIgnoringCase(line, "[Command]")) {
    sectionState_ = CommandSection::commandSection;
  } else if (startsWithIgnoringCase(line, "[Statedef -1]")) {
    sectionState_ = CommandSection::ignoredSection;
  } else if (line.starts_with('[') && sectionState_ != CommandSection::ignoredSection) {
    sectionState_ = CommandSection::definitionSection;
  }
}

// line: "[Command]" | key
void gmCommand::readCommandLine(DefReadToken& tokens, std::string_view line) {
  if (tokens.expectToken(TokenKind::Section)) {
    if (!equalsIgnoringCase(tokens.tokenText(), "Command")) return;
    // The default is looked up now, so a "[Defaults]" section further down does not reach this
    // command. A "time" key of its own replaces it.
    tables_.emplace_back().time =
        defs_.getDefInt("Defaults", "command.time", 0, kDefaultCommandTime);
  } else if (tokens.expectToken(TokenKind::Word)) {
    readCommandKey(tokens, line);
  } else {
    console::print("%s\n 変\n", line);
  }
}

// key: "name" "=" string | "command" "=" elements | "time" "=" word
void gmCommand::readCommandKey(DefReadToken& tokens, std::string_view line) {
  const std::string key = tokens.tokenText();
  if (!tokens.expectToken(TokenKind::Equals)) return console::print("%s\n = がない\n", line);
  // The state starts as `commandSection`, so keys can come before the first "[Command]", when
  // there is no table to fill.
  if (tables_.empty()) return;

  gmCmdTbl& current = tables_.back();
  // Case counts here, unlike in the section names: "Name" is reported as an unknown key.
  if (key == "name") {
    if (!tokens.expectToken(TokenKind::String)) {
      return console::print("nameの右辺が文字列ではない\n");
    }
    current.name = tokens.tokenText();
  } else if (key == "command") {
    readElements(tokens);
  } else if (key == "time") {
    if (tokens.expectToken(TokenKind::Word)) current.time = parseInt(tokens.tokenText());
  } else {
    console::print("%s\n 未定義のキー\n", line);
  }
}

// elements: [ word { "," word } ]
// The list ends quietly at the first token out of that pattern, so "command = , a" has no element.
void gmCommand::readElements(DefReadToken& tokens) {
  // True even if the element is refused, so the list goes on: "UD, a" prints an error for "UD" and
  // still adds "a".
  const auto readElement = [&] {
    if (!tokens.expectToken(TokenKind::Word)) return false;
    if (!parseCommandElement(tokens.tokenText())) console::print("err\n");
    return true;
  };
  bool more = readElement();
  while (more && tokens.expectToken(TokenKind::Comma)) more = readElement();
}

// Needs a table to add to, which `readCommandKey` has checked. False if the element contradicts
// itself or the table is full.
bool gmCommand::parseCommandElement(std::string_view text) {
  const auto element = readCommandElement(text);
  return element && tables_.back().addElement(*element);
}

// line: section | word "=" values
void gmCommand::readDefinitionLine(DefReadToken& tokens, std::string_view line) {
  if (tokens.expectToken(TokenKind::Section)) {
    // Kept between lines, as the keys that follow are stored under it.
    sectionName_ = tokens.tokenText();
  } else if (tokens.expectToken(TokenKind::Word)) {
    const std::string key = tokens.tokenText();
    if (!tokens.expectToken(TokenKind::Equals)) return console::print("右辺ない:%s\n", line);
    auto values = tokens.readValueList();
    if (!values.empty()) defs_.set(sectionName_, key, std::move(values));
  }
}
