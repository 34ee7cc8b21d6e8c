#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "frontend/motif.h"
#include "frontend/portrait.h"
#include "frontend/screen_base.h"

/// Shows the portraits of the two characters who are about to fight, until its time is up or player
/// 1 presses a button or Esc.
class gmVS : public ScreenBase {
 public:
  /// Loads the portraits of the selection's slots 0 and 1.
  gmVS();

  /// Reads [VS Screen].
  void load(const gmMotif& pack);

  /// Draws in both layers, so that the portraits end up in front of the whole background.
  void draw(SDL_Surface* target, int layer) override;

 private:
  static constexpr int kDefaultTime = 150;

  struct Side {
    std::unique_ptr<gmChara> chara;
    FacePlacement place;
  };

  ScreenResult step() override;

  std::array<Side, 2> sides_;
  int time_ = kDefaultTime;
  int64_t frameCounter_ = 0;
};
