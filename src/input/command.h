#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/def_map.h"
#include "core/text_lines.h"
#include "input/command_table.h"

class DefReadToken;

/// The names that `gmCommand::matchCommands` has reported since its caller last emptied the list.
/// Each is valid while its command set lives.
inline std::vector<std::string_view> completedCommands;

/// A character's commands. `readTextLines` fills it from the command file.
class gmCommand : public LineHandler {
 public:
  int handleLine(std::string_view line) override;

  /// Advances every command by one frame of `player`'s keys, and appends those that this completes
  /// to `completedCommands`, in file order. `facing` is 1 for right and -1 for left.
  void matchCommands(int facing);

  size_t commandCount() const { return tables_.size(); }

  /// Whose keys are matched: 0 or 1.
  int player = 0;

 private:
  enum class CommandSection { commandSection, ignoredSection, definitionSection };

  void trackSection(std::string_view line);
  void readCommandLine(DefReadToken& tokens, std::string_view line);
  void readCommandKey(DefReadToken& tokens, std::string_view line);
  void readElements(DefReadToken& tokens);
  bool parseCommandElement(std::string_view text);
  void readDefinitionLine(DefReadToken& tokens, std::string_view line);

  std::vector<gmCmdTbl> tables_;
  CommandSection sectionState_ = CommandSection::commandSection;
  std::string sectionName_;
  sDefMap defs_;
};
