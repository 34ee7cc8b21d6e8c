#pragma once

#include <array>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "converter/line_read_token.h"
#include "scriptimage/controller_params.h"
#include "scriptimage/controllers.h"
#include "scriptimage/statedef_params.h"

namespace drunvik {

/// The first pass over a state file. It checks the key of each line and turns the file into one
/// sequence of tokens, in the order of the image:
///
///     sequence   = { statedef | controller } END
///     statedef   = 0 number { line } END
///     controller = 1 number id { line } END
///     line       = head { token } END
///
/// The kind of a head is the kind of its line in the image. A bad line is reported and left out.
class StateClassifier {
 public:
  /// The tokens of a file, which point into `text` and are valid until the next call. One
  /// classifier serves all files of a character, in turn.
  std::span<const sToken> classify(std::span<char> text);

 private:
  enum class StateSectionKind { Other, Statedef, State };

  using Lines = std::vector<std::string_view>;

  /// The parameters that go before all others, in this order.
  static constexpr std::array kSpecialParams = {Param::Persistent, Param::IgnoreHitPause,
                                                Param::SuperMoveTime, Param::PauseMoveTime};

  /// A [State] section so far. Its lines are written when it ends, sorted into these lists.
  struct ControllerSection {
    /// The list of the lines with this key, if they have one to themselves.
    Lines* findOwnList(std::string_view key);

    std::optional<Controller> id;
    /// TRIGGERALL, then TRIGGER1 and up.
    std::array<Lines, 1 + kMaxTriggerGroups> triggerLineLists;
    std::array<Lines, kSpecialParams.size()> specialParamLineLists;
    Lines paramLineList;
  };

  void handleStateLine(std::string_view line);
  void handleHeader(std::string_view line);
  void handleStatedefHeader(std::string_view line);
  void handleStatedefLine(std::string_view line);
  void handleControllerLine(std::string_view line);
  void handleControllerType(std::string_view name, std::string_view line);

  void changeStateSection(StateSectionKind kind);
  void enterStateSection(StateSectionKind kind);
  void leaveStateSection();

  void writeController();
  void writeTriggerLines();
  void writeParamLines(const Lines& lines);
  void writeLine(const sToken& head, LineReadToken& rest);
  void writeInteger(int value);
  void classifyLineTokens(LineReadToken& rest);

  std::vector<sToken> stateTokens_;
  /// The texts of the integers that open the blocks, which stand nowhere in the file.
  std::deque<std::string> integerTexts_;
  StateSectionKind section_ = StateSectionKind::Other;
  int currentStateNo_ = 0;
  ControllerSection controller_;
};

/// Whether the value of a statedef line is one letter. That letter's token has a kind of its own,
/// which for I is the kind of an end token, so it can be found only by its position.
bool takesLetter(StatedefParam param);

}  // namespace drunvik
