#pragma once

#include <array>
#include <span>
#include <string_view>

#include "frontend/motif.h"
#include "frontend/screen_base.h"
#include "frontend/select_flow.h"
#include "frontend/select_grid.h"
#include "frontend/select_layout.h"
#include "input/key_system.h"
#include "selection/select_result.h"

/// The character select screen. It leads each player through the steps of the game mode's
/// `SelectFlow` and leaves the outcome in `gmSelectResult` and `selectedPalette`.
class gmCharSelect : public ScreenBase {
 public:
  /// Reads [Select Info] and the roster, and starts the flow of the current game mode. The pack
  /// must outlive the screen.
  void load(const gmMotif& pack);

  void draw(SDL_Surface* target, int layer) override;

  /// The step that player 1 is in.
  SelectSubState subState() const { return progress_[0].current().subState; }

 private:
  enum class StepResult { Undecided, Cancelled, Confirmed };

  /// The rows of a team menu.
  enum TeamItem { kSingle, kSimul, kTurns, kTeamItemCount };
  static constexpr int kPairSize = 2;

  /// How far one player has come. A player who takes no part has no steps.
  struct Progress {
    bool takesPart() const { return !steps.empty(); }
    const FlowStep& current() const { return steps[index]; }
    bool atLastStep() const { return index + 1 >= steps.size(); }

    std::span<const FlowStep> steps;
    size_t index = 0;
  };

  struct Slot {
    int cursorCell = 0;
    /// The cell whose character the slot shows: the cursor's, or the one drawn for a random cell.
    int pickCell = 0;
    /// Whether `pickCell` comes from a draw for the random cell under the cursor.
    bool hasDrawn = false;
    bool done = false;
  };

  struct Team {
    int menuValue = kSimul;
    int size = kPairSize;
  };

  // The flow: char_select.cpp.
  void placeCursor(int slot, std::string_view startCellKey);
  ScreenResult step() override;
  ScreenResult advance(int player);
  StepResult runStep(const FlowStep& step, int player);
  StepResult pickMembers(const FlowStep& step, int player);
  int lastSlot(const FlowStep& pick) const;
  int activeSlot(const FlowStep& pick) const;
  void handOff(const FlowStep& step) const;
  void handOn(int slot, int toSlot) const;
  void finishSelection() const;

  // The three kinds of step: char_select_steps.cpp.
  StepResult moveCursor(int slot, int player, PackSet set);
  void followCursor(Slot& slot);
  bool settlePick(Slot& slot) const;
  StepResult teamMenu(int side, int player, PackSet set);
  void changeTeamSize(int side, KeyBits keys, const gmComp& menu);
  int teamItemCount(int side) const;
  StepResult selectStage(int player);
  const gmComp* findSet(PackSet set, std::string_view path = "") const;
  void playSound(const gmComp& parent, std::string_view path) const;

  // char_select_draw.cpp.
  template <typename Visit>
  void forEachPickReached(Visit visit) const;
  void drawTitle() const;
  void drawFace(int slot) const;
  void drawCursor(int slot, PackSet set) const;
  void drawOpenMenus() const;
  void drawTeamMenu(int side, bool enemy) const;
  void drawTeamIcons(const gmComp& menu, int count, int places, float dy) const;
  void drawStageCaption() const;

  const gmMotif* screenPack_ = nullptr;
  const SelectFlow* flow_ = nullptr;
  SelectLayout layout_;
  SelectGrid grid_;
  int randomSwitchTime_ = 0;

  std::array<Progress, kPlayerCount> progress_;
  std::array<Slot, kSideCount * kMaxTeamSize> slots_;
  std::array<Team, kSideCount> teams_;
  int stageChoice_ = kRandomStage;
  bool stageDone_ = false;
  /// Frames since any cursor last moved. It times the random cells and the blinking.
  int frameCounter_ = 0;
};
