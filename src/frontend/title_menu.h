#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "frontend/motif.h"
#include "frontend/screen_base.h"
#include "graphics/text_element.h"

/// Where the last title menu was left, and so where the next one opens: the number of the item
/// under the cursor (unnamed items count), and the first row of the window.
extern int menuCursorItem;
extern int menuWindowTop;

/// The title menu: the game modes, the options and the exit, in a window that scrolls.
class gmMenu : public ScreenBase {
 public:
  ~gmMenu() override;

  /// Reads [Title Info]. The pack must outlive the menu.
  void load(const gmMotif& pack);

  void draw(SDL_Surface* target, int layer) override;

 private:
  /// An item that has a name. The others take no row.
  struct Row {
    int item;
    std::string name;
  };

  struct SoundId {
    int group = -1;
    int number = -1;
  };

  /// Relative to the point at which the cursor's item is drawn.
  struct Box {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
  };

  void readRows(const PackSection& info);
  void readWindow(const PackSection& info);
  gmTextElement readFont(const PackSection& info, std::string_view key) const;

  ScreenResult step() override;
  void moveCursor(int rows);
  void keepCursorVisible();
  void pulseBox();
  void play(SoundId sound) const { pack_->playSound(sound.group, sound.number); }

  void glideToWindowTop();
  void drawBox(float x, float y) const;

  const gmMotif* pack_ = nullptr;
  std::vector<Row> rows_;
  float posX_ = 0;
  float posY_ = 0;
  float itemStep_ = 0;
  int visibleItems_ = 0;
  SDL_Rect window_{};
  gmTextElement itemText_;
  gmTextElement activeText_;
  bool boxVisible_ = false;
  Box box_;
  SoundId moveSound_;
  SoundId doneSound_;

  int cursorRow_ = 0;
  int windowTop_ = 0;
  float scroll_ = 0;
  /// The first draw jumps to the window's place; later ones glide there.
  bool snap_ = true;
  int boxGrey_ = 0;
  int pulseCounter_ = 0;
};
