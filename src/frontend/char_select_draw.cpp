/*
 * Paints the character select screen from the state that the steps leave behind. `draw` fixes the
 * order from back to front, and the flow decides whether the team menus go under the grid or over
 * the cursors. Picks are found by walking each player's steps up to the current one, so a finished
 * pick stays visible, while a menu shows only during its own step. The shared frame counter
 * supplies the blinking.
 */
#include <algorithm>
#include <array>
#include <string>

#include "frontend/char_select.h"
#include "frontend/screen_element.h"
#include "platform/numbers.h"
#include "selection/roster.h"

namespace {

constexpr std::array<std::string_view, 3> kTeamItemNames = {"Single", "Simul", "Turns"};

// The bits of the frame counter that switch a text to its second look.
constexpr int kCaptionBlinkBit = 1;
// Bit 2 is clear for two frames and set for the next two, so a menu row changes its look at half
// the pace of the caption, which alternates every frame.
constexpr int kTeamItemBlinkBit = 2;

std::string captionOf(int stage) {
  // The random choice is no index into `stageNames`, so it has to be caught first. Stage 0 is
  // shown as "Stage 1".
  if (stage == kRandomStage) return "Stage: Random";
  return "Stage " + std::to_string(stage + 1) + ": " + getSelectDef().stageNames[stage];
}

}  // namespace

template <typename Visit>
void gmCharSelect::forEachPickReached(Visit visit) const {
  for (const Progress& progress : progress_) {
    if (!progress.takesPart()) continue;
    // The current step counts as reached: with `index` 1, steps 0 and 1 are visited and later ones
    // are not.
    for (const FlowStep& step : progress.steps.first(progress.index + 1)) {
      if (step.isPick()) visit(step);
    }
  }
}

void gmCharSelect::draw(SDL_Surface* target, int layer) {
  // Just one layer paints; otherwise the whole screen would be drawn again for each layer asked
  // for.
  if (!target || layer != kBackLayer) return;
  usePlainRenderState();
  drawTitle();
  // A side shows its first member's face while the others are picked.
  forEachPickReached([&](const FlowStep& pick) { drawFace(pick.firstSlot()); });
  if (flow_->menusBehindGrid) drawOpenMenus();
  grid_.draw();
  // Members after the active one get no cursor yet. With the first of three done, the first two
  // slots are drawn.
  forEachPickReached([&](const FlowStep& pick) {
    for (int slot = pick.firstSlot(); slot <= activeSlot(pick); ++slot) drawCursor(slot, pick.set);
  });
  if (!flow_->menusBehindGrid) drawOpenMenus();
  drawStageCaption();
}

void gmCharSelect::drawTitle() const {
  drawTextElement(layout_.titleText, gameModeName(getGameMode()));
}

void gmCharSelect::drawFace(int slot) const {
  // `pickCell` rather than `cursorCell`, so that a random cell shows the character drawn for it.
  const gmChara* chara = grid_[slots_[slot].pickCell].getChara();
  if (!chara) return;
  const SelectLayout::Side& side = layout_.sides[slot == 0 ? 0 : 1];
  drawLargePortrait(*chara, side.face);
  drawTextElement(side.nameText, chara->displayName);
}

void gmCharSelect::drawCursor(int slot, PackSet set) const {
  const gmComp* sprite = findSet(set, slots_[slot].done ? "cursor.done.spr" : "cursor.active.spr");
  if (!sprite) return;
  grid_.drawOnCell(slots_[slot].cursorCell, sprite->getInt("", 0, -1), sprite->getInt("", 1, -1));
}

void gmCharSelect::drawOpenMenus() const {
  for (const Progress& progress : progress_) {
    if (!progress.takesPart() || !progress.current().isMenu()) continue;
    drawTeamMenu(progress.current().side, progress.current().kind == StepKind::EnemyMenu);
  }
}

void gmCharSelect::drawTeamMenu(int side, bool enemy) const {
  const gmComp* menu = findSet(side == 0 ? PackSet::P1 : PackSet::P2, "teammenu");
  if (!menu) return;
  drawCompSprite(menu->findChild("bg"), *screenPack_);
  drawCompText(menu->findChild(enemy ? "enemytitle" : "selftitle"), *screenPack_);
  const gmComp* item = menu->findChild("item");
  if (!item) return;

  const Team& team = teams_[side];
  const SelectLayout::Side& texts = layout_.sides[side];
  const gmTextElement& active = texts.teamItemActiveText.look(frameCounter_ & kTeamItemBlinkBit);
  const ScreenPoint first = positionOf(*item);
  for (int row = 0; row < teamItemCount(side); ++row) {
    const int down = wrapMul(row, item->getInt("spacing", 1, 0));
    // A copy, because each row moves the text to its own place and the layout must keep its
    // values.
    gmTextElement text = row == team.menuValue ? active : texts.teamItemText;
    text.x = first.x;
    text.y = wrapAdd(first.y, down);
    drawTextElement(text, kTeamItemNames[row]);

    // Icons share the row's drop but have their own offset: with offset 2 and spacing 15, row 2
    // has them at 32.
    const auto iconsDown = static_cast<float>(wrapAdd(item->getInt("offset", 1, 0), down));
    if (row == kSimul) drawTeamIcons(*menu, kPairSize, kPairSize, iconsDown);
    if (row == kTurns) drawTeamIcons(*menu, team.size, kMaxTeamSize, iconsDown);
  }
}

/// One icon for each of `count` members, then empty ones up to `places`.
void gmCharSelect::drawTeamIcons(const gmComp& menu, int count, int places, float dy) const {
  const gmComp* icon = menu.findPath("value.icon");
  if (!icon) return;
  const gmComp* emptyIcon = menu.findPath("value.empty.icon");
  const auto spacing = static_cast<float>(menu.getInt("value.spacing", 0, 0));
  for (int place = 0; place < places; ++place) {
    const float dx = spacing * static_cast<float>(place);
    drawCompSprite(place < count ? icon : emptyIcon, *screenPack_, dx, dy);
  }
}

void gmCharSelect::drawStageCaption() const {
  const auto choosesStage = [](const Progress& progress) {
    return progress.takesPart() && progress.current().kind == StepKind::Stage;
  };
  // `advance` leaves a player on the last step, so the caption is still drawn, in its done look,
  // once the stage is confirmed.
  if (std::ranges::none_of(progress_, choosesStage)) return;
  const gmTextElement& active = layout_.stageActiveText.look(frameCounter_ & kCaptionBlinkBit);
  drawTextElement(stageDone_ ? layout_.stageDoneText : active, captionOf(stageChoice_));
}
