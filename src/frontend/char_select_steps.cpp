/*
 * Handles one frame of input for one player in each kind of step: moving a cursor and picking,
 * choosing a team, or choosing a stage. A handler returns Undecided until a button settles the
 * step, and Confirmed then lets the flow move on. The size left by the team menu decides how many
 * slots a later team pick fills. The stage choice and the frame counter are shared, so one
 * player's cursor move also restarts the other's random timing.
 */
#include <algorithm>

#include "frontend/char_select.h"
#include "frontend/list_step.h"
#include "frontend/screen_element.h"
#include "platform/numbers.h"
#include "selection/roster.h"

namespace {

// In the order of their palettes. Of several pressed at once, the last counts.
constexpr KeyBits kPaletteButtons[] = {kKeyA, kKeyB, kKeyC, kKeyX, kKeyY, kKeyZ};
constexpr int kButtonCount = std::ssize(kPaletteButtons);
/// Holding one of these reaches the second six palettes.
constexpr KeyBits kPaletteShiftKeys = kKeyStart | kKeyCapture;

// Palettes run from 1 to 12. B alone gives 2, and B with a shift key held gives 2 + 6 = 8. Without
// a palette button the result is 1, or 7 when shifted.
int paletteOf(KeyBits pressed, KeyBits held) {
  int palette = 1;
  for (int button = 0; button < kButtonCount; ++button) {
    if (pressed & kPaletteButtons[button]) palette = button + 1;
  }
  return held & kPaletteShiftKeys ? palette + kButtonCount : palette;
}

}  // namespace

gmCharSelect::StepResult gmCharSelect::moveCursor(int slot, int player, PackSet set) {
  const gmComp* sounds = findSet(set);
  if (!sounds) return StepResult::Undecided;
  const KeyBits keys = pressedKeys(player);
  Slot& cursor = slots_[slot];

  if (const int cell = grid_.cellAfterMove(cursor.cursorCell, keys); cell != cursor.cursorCell) {
    cursor.cursorCell = cell;
    // A draw belongs to the cell that was left, so it must not count for the new one. The counter
    // restarts at 0, which makes `followCursor` draw at once on a random cell.
    cursor.hasDrawn = false;
    frameCounter_ = 0;
    playSound(*sounds, "cursor.move");
  }
  // Has to precede `settlePick`, which accepts a character cell without setting `pickCell` itself.
  followCursor(cursor);

  if (!(keys & kKeyButtons)) return StepResult::Undecided;
  setSelectedPalette(slot, paletteOf(keys, getKeySystem().key[player].cur));
  if (!settlePick(cursor)) return StepResult::Undecided;
  cursor.done = true;
  handOn(slot, slot);
  playSound(*sounds, "cursor.done");
  return StepResult::Confirmed;
}

void gmCharSelect::followCursor(Slot& slot) {
  if (!grid_[slot.cursorCell].isRandom()) {
    slot.pickCell = slot.cursorCell;
    return;
  }
  // With a switch time of 4, draws fall on frames 0, 4, 8 and so on. Zero draws every frame and
  // never reaches the modulo.
  if (randomSwitchTime_ != 0 && wrapMod(frameCounter_, randomSwitchTime_) != 0) return;
  if (const auto drawn = grid_.shuffle(slot.cursorCell)) {
    slot.pickCell = *drawn;
    slot.hasDrawn = true;
  }
}

/// Makes `pickCell` a character cell, if the cell under the cursor can stand for one.
bool gmCharSelect::settlePick(Slot& slot) const {
  const gmCell& cell = grid_[slot.cursorCell];
  if (cell.isChara() || slot.hasDrawn) return true;
  // Reached on a random cell that has had no draw: the grid's first character stands in. An empty
  // cell, or a grid without characters, refuses the pick.
  const auto first = grid_.firstCharaCell();
  if (cell.isEmpty() || !first) return false;
  slot.pickCell = *first;
  return true;
}

gmCharSelect::StepResult gmCharSelect::teamMenu(int side, int player, PackSet set) {
  const gmComp* menu = findSet(set, "teammenu");
  if (!menu) return StepResult::Undecided;
  const KeyBits keys = pressedKeys(player);
  Team& team = teams_[side];

  const int count = teamItemCount(side);
  const bool wraps = screenPack_->selectTree.getInt("teammenu.move.wrapping", 0, 0) != 0;
  const int before = team.menuValue;
  if (keys & kKeyDown) team.menuValue = stepWithin(team.menuValue, 1, count, wraps);
  if (keys & kKeyUp) team.menuValue = stepWithin(team.menuValue, -1, count, wraps);
  // Runs after the row has moved, so a sideways key pressed in the frame that reaches Turns
  // already counts.
  if (team.menuValue == kTurns) changeTeamSize(side, keys, *menu);
  if (team.menuValue != before) playSound(*menu, "move");

  if (!(keys & kKeyButtons)) return StepResult::Undecided;
  // Turns keeps the size set by `changeTeamSize`; the other rows have a fixed one, which replaces
  // whatever was set before.
  if (team.menuValue != kTurns) team.size = team.menuValue == kSingle ? 1 : kPairSize;
  playSound(*menu, "done");
  return StepResult::Confirmed;
}

// A team grows toward the middle of the screen.
void gmCharSelect::changeTeamSize(int side, KeyBits keys, const gmComp& menu) {
  int& size = teams_[side].size;
  if (keys & (side == 0 ? kKeyLeft : kKeyRight) && size > kPairSize) {
    --size;
    playSound(menu, "value");
  }
  if (keys & (side == 0 ? kKeyRight : kKeyLeft) && size < kMaxTeamSize) {
    ++size;
    playSound(menu, "value");
  }
}

int gmCharSelect::teamItemCount(int side) const {
  // Turns is the last row, so its value 2 is also the number of rows before it.
  return side == 1 && flow_->enemyMenuLacksTurns ? kTurns : kTeamItemCount;
}

// Both players turn the same choice, but neither can confirm it while the other is still picking.
gmCharSelect::StepResult gmCharSelect::selectStage(int player) {
  if (stageDone_) return StepResult::Undecided;
  const KeyBits keys = pressedKeys(player);
  const int lastStage = static_cast<int>(getSelectDef().stagePaths.size()) - 1;
  // The random choice sits before stage 0 and closes the ring. With three stages, left from random
  // gives 2, and right from 2 gives random.
  if (keys & kKeyLeft) stageChoice_ = stageChoice_ > kRandomStage ? stageChoice_ - 1 : lastStage;
  if (keys & kKeyRight) stageChoice_ = stageChoice_ < lastStage ? stageChoice_ + 1 : kRandomStage;

  // A player without steps passes `atLastStep`, since 0 + 1 >= 0, and so never holds up the other.
  stageDone_ = keys & kKeyButtons && std::ranges::all_of(progress_, &Progress::atLastStep);
  return stageDone_ ? StepResult::Confirmed : StepResult::Undecided;
}

/// The node at `path` below "p1" or "p2", or null.
const gmComp* gmCharSelect::findSet(PackSet set, std::string_view path) const {
  const gmComp* node = screenPack_->selectTree.findChild(set == PackSet::P1 ? "p1" : "p2");
  return node ? node->findPath(path) : nullptr;
}

void gmCharSelect::playSound(const gmComp& parent, std::string_view path) const {
  playCompSound(parent.findPath(path), *screenPack_);
}
