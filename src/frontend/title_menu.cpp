/*
 * Runs the title menu as a list of named items seen through a scrolling window. load builds the
 * rows and restores the place where the last menu was left; step moves the cursor or returns the
 * chosen item's screen result; draw glides the list towards the window's first row and clips what
 * lies outside. Items keep their number in kItemKeys, while cursorRow_ and windowTop_ count rows,
 * so the two differ once an item has no name.
 */
#include "frontend/title_menu.h"

#include <algorithm>
#include <cstdint>

#include "frontend/list_step.h"
#include "graphics/raster.h"
#include "graphics/render_state.h"
#include "graphics/screen.h"
#include "graphics/sdl_rect.h"
#include "platform/numbers.h"

int menuCursorItem = 0;
int menuWindowTop = 0;

namespace {

// In the order of the screen results that they lead to.
constexpr std::string_view kItemKeys[] = {
    "arcade",       "versus",   "teamarcade", "teamversus", "teamcoop", "survival",
    "survivalcoop", "training", "watch",      "options",    "exit",
};
constexpr int kExitItem = std::ssize(kItemKeys) - 1;
constexpr std::string_view kExitName = "EXIT";

// Adding the item number works only while kItemKeys and the results from FirstSelect on keep the
// same order. The assertion below ties down just the last item.
constexpr ScreenResult resultOfItem(int item) {
  return static_cast<ScreenResult>(toCode(ScreenResult::FirstSelect) + item);
}
static_assert(resultOfItem(kExitItem) == ScreenResult::Quit);

/// The share of the remaining distance that the list scrolls in one frame.
constexpr float kGlide = 0.4f;

constexpr int kPulsePeriod = 64;
constexpr int kDarkestGrey = 16;

SDL_Rect makeRect(float x, float y, int w, int h) {
  return toSdlRect(truncToInt(x), truncToInt(y), w, h);
}

void drawName(gmTextElement style, float x, float y, std::string_view name) {
  style.x = truncToInt(x);
  style.y = truncToInt(y);
  drawTextElement(style, name);
}

}  // namespace

gmMenu::~gmMenu() {
  // A menu that was never loaded has no rows and must not overwrite the remembered place.
  if (rows_.empty()) return;
  menuCursorItem = rows_[cursorRow_].item;
  menuWindowTop = windowTop_;
}

void gmMenu::load(const gmMotif& pack) {
  pack_ = &pack;
  const PackSection info(pack, "Title Info");
  const auto readSound = [&](std::string_view key) {
    return SoundId{info.getInt(key, 0, -1), info.getInt(key, 1, -1)};
  };
  const auto readCorner = [&](int index, int fallback) {
    return info.getInt("menu.boxcursor.coords", index, fallback);
  };

  readRows(info);
  readWindow(info);
  itemText_ = readFont(info, "menu.item.font");
  activeText_ = readFont(info, "menu.item.active.font");
  boxVisible_ = info.getInt("menu.boxcursor.visible", 0, 1) != 0;
  box_ = {readCorner(0, 0), readCorner(1, -10), readCorner(2, kScreenWidth), readCorner(3, 2)};
  moveSound_ = readSound("cursor.move.snd");
  doneSound_ = readSound("cursor.done.snd");

  // The rows are sorted by item, so this finds the remembered item or the next one that has a row:
  // with rows for items 2 and 4, a remembered 3 opens on 4. Past the last row it falls back to the
  // first.
  const auto remembered = std::ranges::lower_bound(rows_, menuCursorItem, {}, &Row::item);
  cursorRow_ = remembered == rows_.end() ? 0 : static_cast<int>(remembered - rows_.begin());
  windowTop_ = menuWindowTop;
  keepCursorVisible();
}

void gmMenu::readRows(const PackSection& info) {
  for (int item = 0; item <= kExitItem; ++item) {
    const std::string key = "menu.itemname." + std::string(kItemKeys[item]);
    const std::string_view name = info.getString(key, 0, item == kExitItem ? kExitName : "");
    if (!name.empty()) rows_.push_back({item, std::string(name)});
  }
  // The cursor needs somewhere to be.
  if (rows_.empty()) rows_.push_back({kExitItem, std::string(kExitName)});
}

void gmMenu::readWindow(const PackSection& info) {
  posX_ = info.getFloat("menu.pos", 0, 159);
  posY_ = info.getFloat("menu.pos", 1, 120);
  itemStep_ = info.getFloat("menu.item.spacing", 1, 13);
  visibleItems_ = info.getInt("menu.window.visibleitems", 0, 5);
  const auto topMargin = static_cast<float>(info.getInt("menu.window.margins.y", 0, 5));
  const auto bottomMargin = static_cast<float>(info.getInt("menu.window.margins.y", 1, 5));
  // The top margin moves the window up without making it taller.
  const float height = static_cast<float>(visibleItems_) * itemStep_ + bottomMargin;
  // The defaults give a top of 120 - 5 = 115 and a height of 5 * 13 + 5 = 70.
  window_ = makeRect(0, posY_ - topMargin, kScreenWidth, truncToInt(height));
}

gmTextElement gmMenu::readFont(const PackSection& info, std::string_view key) const {
  const int fontNo = info.getInt(key, 0, 0);
  const int alignment = info.getInt(key, 2, kAlignCentre);
  const bool isKnown = alignment == kAlignCentre || alignment == kAlignRight;
  return {.font = pack_->findFont(fontNo),
          .fontNo = fontNo,
          .bank = info.getInt(key, 1, 0),
          .alignment = isKnown ? alignment : kAlignLeft};
}

ScreenResult gmMenu::step() {
  const KeyBits keys = pressedKeys();
  // The moves come first, so a kKeyB in the same frame picks the row just reached.
  if (keys & kKeyDown) moveCursor(1);
  if (keys & kKeyUp) moveCursor(-1);
  if (keys & kKeyB) {
    play(doneSound_);
    return resultOfItem(rows_[cursorRow_].item);
  }
  if (keys & kKeyEsc) return ScreenResult::Quit;
  pulseBox();
  return ScreenResult::Stay;
}

void gmMenu::moveCursor(int rows) {
  cursorRow_ = stepWithin(cursorRow_, rows, static_cast<int>(rows_.size()), /*wraps=*/true);
  keepCursorVisible();
  play(moveSound_);
}

void gmMenu::keepCursorVisible() {
  if (windowTop_ > cursorRow_) {
    windowTop_ = cursorRow_;
  } else if (int64_t{windowTop_} + visibleItems_ <= cursorRow_) {
    // With five visible items, a cursor on row 7 moves the top from 0 to 3, so rows 3 to 7 show.
    // The 64-bit sums cannot overflow, whatever count the pack gives.
    windowTop_ = saturateToInt(int64_t{cursorRow_} - visibleItems_ + 1);
  }
}

void gmMenu::pulseBox() {
  // The counter runs from 0 to 63. The grey climbs from 16 to 47, holds it at counts 31 and 32,
  // and falls back to 16.
  boxGrey_ = kDarkestGrey + std::min(pulseCounter_, kPulsePeriod - 1 - pulseCounter_);
  pulseCounter_ = (pulseCounter_ + 1) % kPulsePeriod;
}

void gmMenu::draw(SDL_Surface* target, int layer) {
  // The glide moves on with each draw, so a call for another layer must not get past here.
  if (!target || layer != kBackLayer) return;
  // Text obeys the surface's clip rectangle, and the box the renderer's.
  SDL_SetClipRect(target, &window_);
  setClipRect(window_.x, window_.y, window_.w, window_.h);
  setTransparent(true);

  glideToWindowTop();
  float y = posY_ + scroll_;
  for (const Row& row : rows_) {
    const bool isActive = &row == &rows_[cursorRow_];
    if (isActive && boxVisible_) drawBox(posX_, y);
    drawName(isActive ? activeText_ : itemText_, posX_, y, row.name);
    y += itemStep_;
  }

  SDL_SetClipRect(target, nullptr);
  resetClipRect();
}

void gmMenu::glideToWindowTop() {
  const float goal = -static_cast<float>(windowTop_) * itemStep_;
  // With rows 13 apart and a new top of 3, the goal is -39, and the list goes from 0 to -15.6,
  // then to -24.96.
  scroll_ = snap_ ? goal : scroll_ + (goal - scroll_) * kGlide;
  snap_ = false;
}

void gmMenu::drawBox(float x, float y) const {
  // The default corners -10 and 2 make a box 12 pixels high that starts 10 above the name's point.
  const SDL_Rect box = makeRect(x + static_cast<float>(box_.x1), y + static_cast<float>(box_.y1),
                                wrapSub(box_.x2, box_.x1), wrapSub(box_.y2, box_.y1));
  setBlendMode(BLEND_ADDCOLOR, kFullFactor, packColour(boxGrey_, boxGrey_, boxGrey_));
  fillRect(box.x, box.y, box.w, box.h);
  setBlendMode(BLEND_COPY);
  setTransparent(true);
}
