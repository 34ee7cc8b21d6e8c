#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/text_lines.h"

/// One line of the roster's [Characters].
struct gmSelCharaData {
  /// Stands in place of a name, and of a path, for the cell that draws a character at random.
  static constexpr std::string_view kRandomSelect = "randomselect";

  /// The character's definition file, from "chars/" on.
  std::string defPath;
  std::string stage{};
  std::string music{};
  int order = -1;
  int includeStage = 0;

  bool isRandom() const { return defPath == kRandomSelect; }
  bool operator==(const gmSelCharaData&) const = default;
};

/// The roster: the characters and stages on offer, in the order of its file. Lines that do not fit
/// are dropped without a message.
class gmSelectDef : public LineHandler {
 public:
  /// Gives the name under which the stage at a path is offered.
  using StageNamer = std::string (*)(const std::string& stagePath);

  gmSelectDef() = default;
  gmSelectDef(const gmSelectDef&) = delete;
  gmSelectDef& operator=(const gmSelectDef&) = delete;

  /// Replaces the roster with that of a file. One that cannot be read leaves it empty.
  void load(const Path& path);

  void clear();
  int handleLine(std::string_view line) override;
  void readDisplayNames(StageNamer nameOf);

  /// The entry with this roster index, or null.
  const gmSelCharaData* findCharacter(int index) const;

  std::vector<gmSelCharaData> characters;
  /// From [ExtraStages] alone; the stage on a character's line is not among them.
  std::vector<std::string> stagePaths;
  /// One for each path. Until `readDisplayNames`, a stage goes by its path.
  std::vector<std::string> stageNames;

 private:
  enum class RosterSection { None, Characters, ExtraStages, Options };

  bool enterSection(std::string_view line);
  void addCharacter(std::string_view line);
  void addStage(std::string_view line);

  RosterSection section_ = RosterSection::None;
};

/// The program's one roster.
gmSelectDef& getSelectDef();
