/*
 * Keeps fighters from standing inside each other by moving them sideways. `pushApart` tests one
 * mover against every other living, solid fighter and shifts only the others, so the mover keeps
 * its place. Edges are worked out afresh from position, facing and widths for each test.
 */
#include <cmath>

#include "chara/chara.h"
#include "fight/fight_task.h"
#include "graphics/screen.h"
#include "stage/camera.h"

namespace {

/// Bodies that merely touch must not push each other over a rounding error.
constexpr float kOverlapThreshold = -0.01f;
constexpr float kVerticalReach = 32;

// Facing swaps the widths: at x 100 with back 10 and front 20, the edges are 90 and 120 facing
// right, 80 and 110 facing left. The edges do not follow a later move.
struct Body {
  explicit Body(const gmChara& chara)
      : leftWidth(chara.facing > 0 ? chara.backWidth : chara.frontWidth),
        rightWidth(chara.facing > 0 ? chara.frontWidth : chara.backWidth),
        left(chara.pos.x - leftWidth),
        right(chara.pos.x + rightWidth) {}

  float leftWidth;
  float rightWidth;
  float left;
  float right;
};

bool isSolid(const gmChara& chara) {
  const Body body(chara);
  return chara.playerPush && body.right > body.left;
}

/// The left edge wins if the body is wider than the screen.
void keepOnScreen(gmChara& chara) {
  const Body body(chara);
  const float upper = getCamera().x + kScreenCentreX - body.rightWidth;
  const float lower = getCamera().x - kScreenCentreX + body.leftWidth;
  if (chara.pos.x > upper) chara.pos.x = upper;
  if (chara.pos.x < lower) chara.pos.x = lower;
}

bool pushOut(const gmChara& mover, gmChara& other) {
  const bool toRight = mover.pos.x < other.pos.x;
  // Negative when the bodies overlap: a mover's right edge at 120 and the other's left at 112 give
  // -8, and the other moves 8 to the right. At equal x the other goes left.
  const float gap =
      toRight ? Body(other).left - Body(mover).right : Body(mover).left - Body(other).right;
  const bool overlaps =
      gap < kOverlapThreshold && std::abs(other.pos.y - mover.pos.y) < kVerticalReach;
  if (!overlaps) return false;

  other.pos.x += toRight ? -gap : gap;
  if (other.isBoundToScreen()) keepOnScreen(other);
  return true;
}

}  // namespace

bool gmGameTaskGame::pushApart(const gmChara& mover) {
  if (mover.isHelper() || !isSolid(mover)) return false;
  bool pushed = false;
  for (gmChara* other : index_.fighters) {
    if (other != &mover && isAlive(other) && isSolid(*other)) pushed |= pushOut(mover, *other);
  }
  return pushed;
}
