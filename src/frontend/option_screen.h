#pragma once

#include "frontend/screen_base.h"

/// The options screen. It has no options: only its background shows, until Esc is pressed.
class gmOption : public ScreenBase {
 public:
  void draw(SDL_Surface* /*target*/, int /*layer*/) override {}

 private:
  ScreenResult step() override {
    return pressedKeys() & kKeyEsc ? ScreenResult::TitleMenu : ScreenResult::Stay;
  }
};
