#pragma once

#include <memory>
#include <string_view>

#include "chara/chara.h"
#include "fight/fight_task.h"
#include "input/key_bits.h"
#include "support/fight_folder.h"

/// A real fight in a `GameFolder`, stepped frame by frame. One exists at a time.
///
/// A new rig has run no frame yet. The fighters enter state 190 in the first frame and state 0 in
/// the first frame of the fighting phase; scripts run and hits land in every phase.
class FightRig {
 public:
  explicit FightRig(const FightSetup& setup = {});
  explicit FightRig(std::string_view p1States, std::string_view p2States = "");
  ~FightRig();

  gmGameTaskGame& fight() { return *fight_; }
  gmChara& p1() { return *fight_->players[0]; }
  gmChara& p2() { return *fight_->players[1]; }

  /// Starts a new fight from the same files, which is far quicker than a new rig.
  void restart();
  /// Runs frames without drawing them, and stops early if the fight ends.
  void step(int frames = 1);
  /// Runs up to the fighting phase. The next frame is the fighters' first in state 0.
  void skipToFighting();
  /// Has `chara` enter a state, and runs the frame in which it does.
  void enterState(gmChara& chara, int stateNo);
  bool hasEnded() const { return ended_; }

  /// Holds these keys, and no others, for player 0 or 1 from the next frame on.
  void hold(KeyBits keys, int player = 0);

  /// Draws the fight as it stands; `pixelAt` reads the picture.
  void draw();

  /// Adds a helper of `parent` that enters `stateNo` at the end of the next frame.
  gmChara& spawnHelper(gmChara& parent, int stateNo = 0, int id = 0);

 private:
  GameFolder folder_;
  std::unique_ptr<gmGameTaskGame> fight_;
  bool ended_ = false;
};
