#pragma once

#include <string>
#include <vector>

#include "chara/explod.h"
#include "controllers/state_text.h"
#include "support/fight_rig.h"

/// A fight in its fighting phase, in which player 1 has a list of moves. It stands at -40 facing
/// right, and player 2 at 40 facing left.
class CombatRig : public FightRig {
 public:
  /// Move n is the attack state `kFirstMove` + n.
  static constexpr int kFirstMove = 1000;

  /// Each move is a list of controllers, in the shorthand of state_text.h.
  explicit CombatRig(const std::vector<std::string>& moves, FightSetup setup = {});

  /// Runs the frame in which the character, or player 1, starts a move.
  void play(int move) { play(move, p1()); }
  void play(int move, gmChara& chara) { enterState(chara, kFirstMove + move); }
  /// Also runs the frame in which the move's attack lands.
  void land(int move) { land(move, p1()); }
  void land(int move, gmChara& chara);

  /// Those of player 1's family.
  std::vector<Explod*> explods(int id = kAnyId);

  /// Draws the fight, and gives "left,top widthxheight" of the pixels of a colour, or "none".
  std::string areaOf(int colour);
};
