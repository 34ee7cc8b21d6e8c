/*
 * Builds a fight whose player 1 has one attack state per move, numbered upwards from kFirstMove,
 * and brings it to the fighting phase before a test takes over. A test then starts a move, steps
 * further frames, and reads back the explods or the drawn screen.
 */
#include "controllers/combat/combat_rig.h"

#include <algorithm>

#include "graphics/screen.h"
#include "support/pixels.h"

namespace {

FightSetup withMoves(FightSetup setup, const std::vector<std::string>& moves) {
  int number = CombatRig::kFirstMove;
  for (const std::string& move : moves) setup.p1.states += attackStateOf(number++, move);
  return setup;
}

}  // namespace

CombatRig::CombatRig(const std::vector<std::string>& moves, FightSetup setup)
    : FightRig(withMoves(std::move(setup), moves)) {
  skipToFighting();
  step();
}

void CombatRig::land(int move, gmChara& chara) {
  play(move, chara);
  step();
}

std::vector<Explod*> CombatRig::explods(int id) {
  std::vector<Explod*> found;
  fight().collectExplods(p1(), found, id);
  return found;
}

std::string CombatRig::areaOf(int colour) {
  draw();
  const uint16_t pixel = pixelOfIndex(colour);
  // The box starts inside out, so the first matching pixel sets every edge. Right and bottom lie
  // one past the last match, which is why right is still 0 only if nothing matched.
  int left = kScreenWidth, top = kScreenHeight, right = 0, bottom = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (pixelAt(x, y) != pixel) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  if (right == 0) return "none";
  return std::to_string(left) + "," + std::to_string(top) + " " + std::to_string(right - left) +
         "x" + std::to_string(bottom - top);
}
