#include "frontend/char_select.h"

#include "platform/numbers.h"
#include "platform/random.h"

namespace {

constexpr int kOpponentSlot = 1;
constexpr int kSide2FirstSlot = kMaxTeamSize;

}  // namespace

void gmCharSelect::load(const gmMotif& pack) {
  screenPack_ = &pack;
  flow_ = &selectFlowOf(getGameMode());
  progress_ = {{{flow_->player1}, {flow_->player2}}};
  layout_ = readSelectLayout(pack);
  grid_.load(pack);
  randomSwitchTime_ = pack.defs.getDefInt(kSelectSection, "cell.random.switchtime", 0, 4);

  placeCursor(0, "p1.cursor.startcell");
  placeCursor(kOpponentSlot, "p2.cursor.startcell");
  if (flow_->side2HasStartCell) slots_[kSide2FirstSlot] = slots_[kOpponentSlot];
}

void gmCharSelect::placeCursor(int slot, std::string_view startCellKey) {
  const PackSection info(*screenPack_, kSelectSection);
  const int cell = grid_.cellAt(info.getInt(startCellKey, 0, 0), info.getInt(startCellKey, 1, 0));
  slots_[slot] = {.cursorCell = cell, .pickCell = cell};
}

ScreenResult gmCharSelect::step() {
  ScreenResult result = ScreenResult::Stay;
  for (int player = 0; player < kPlayerCount; ++player) {
    if (const ScreenResult own = advance(player); own != ScreenResult::Stay) result = own;
  }
  // The generator is never seeded: this is what makes later draws depend on the user's timing.
  nextRandom();
  frameCounter_ = wrapAdd(frameCounter_, 1);
  return result;
}

ScreenResult gmCharSelect::advance(int player) {
  Progress& progress = progress_[player];
  if (!progress.takesPart()) return ScreenResult::Stay;
  const FlowStep& step = progress.current();
  const StepResult result = runStep(step, player);
  if (result == StepResult::Cancelled) return ScreenResult::TitleMenu;
  if (result == StepResult::Undecided) return ScreenResult::Stay;

  handOff(step);
  if (!progress.atLastStep()) {
    ++progress.index;
    return ScreenResult::Stay;
  }
  finishSelection();
  return ScreenResult::VersusScreen;
}

// Esc comes first, so that a step whose keys the pack lacks can still be left.
gmCharSelect::StepResult gmCharSelect::runStep(const FlowStep& step, int player) {
  if (pressedKeys(player) & kKeyEsc) {
    playSound(screenPack_->selectTree, "cancel");
    return StepResult::Cancelled;
  }
  if (step.isPick()) return pickMembers(step, player);
  if (step.isMenu()) return teamMenu(step.side, player, step.set);
  return selectStage(player);
}

gmCharSelect::StepResult gmCharSelect::pickMembers(const FlowStep& step, int player) {
  const int slot = activeSlot(step);
  const StepResult result = moveCursor(slot, player, step.set);
  if (result != StepResult::Confirmed || slot == lastSlot(step)) return result;
  slots_[slot + 1].cursorCell = slots_[slot].cursorCell;
  return StepResult::Undecided;
}

int gmCharSelect::lastSlot(const FlowStep& pick) const {
  const int members = pick.kind == StepKind::PickTeam ? teams_[pick.side].size : 1;
  return pick.firstSlot() + members - 1;
}

/// The slot that is being picked; the last one once all are done.
int gmCharSelect::activeSlot(const FlowStep& pick) const {
  int slot = pick.firstSlot();
  while (slot < lastSlot(pick) && slots_[slot].done) ++slot;
  return slot;
}

void gmCharSelect::handOff(const FlowStep& step) const {
  switch (step.handOff) {
    case HandOff::Nothing: break;
    case HandOff::PickToSide2: handOn(step.side, kSide2FirstSlot); break;
    case HandOff::AllSlots:
      for (int member = 0; member < kMaxTeamSize; ++member) {
        handOn(step.firstSlot() + member, step.firstSlot() + member);
      }
      break;
    case HandOff::Side2Fights:
      handOn(kSide2FirstSlot, kOpponentSlot);
      setSelectedPalette(kOpponentSlot, selectedPalette[kSide2FirstSlot]);
      break;
  }
}

/// Writes the roster entry that `slot` has picked into a slot of the selection.
void gmCharSelect::handOn(int slot, int toSlot) const {
  gmSelectResult.slot[toSlot] = grid_[slots_[slot].pickCell].rosterIndex;
}

void gmCharSelect::finishSelection() const {
  if (stageDone_ || flow_->randomStage) gmSelectResult.stage = stageChoice_;

  // Not every mode picks an opponent, and what its slot happens to hold may be unable to fight.
  int& opponent = gmSelectResult.slot[kOpponentSlot];
  const auto standIn = grid_.firstCharaCell();
  if (standIn && !grid_.offers(opponent)) opponent = grid_[*standIn].rosterIndex;
}
