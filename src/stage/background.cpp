/*
 * Moves and draws a single background element. `update` steps each axis on its own, then advances
 * the element's tick and its animation, if it has one. `draw` first sets the clip window, source
 * surface, blending and transparency, then passes the element and the shared camera to the routine
 * for its type; a dummy reaches none.
 */
#include "stage/background.h"

#include <cmath>
#include <numbers>

#include "graphics/render_state.h"
#include "platform/numbers.h"
#include "stage/camera.h"
#include "stage/parallax.h"
#include "stage/tiling.h"

namespace {

/// Where a coordinate is after one more tick. A swing overrides the velocity.
float nextCoordinate(float position, float velocity, float start, const BGSine& sine, int tick) {
  if (sine.amplitude == 0 || sine.period == 0) return position + velocity;
  // With period 60 and phase 0, tick 15 is a quarter turn: start plus the full amplitude.
  const double turns = (static_cast<double>(tick) + sine.phase) / sine.period;
  return static_cast<float>(std::sin(turns * 2 * std::numbers::pi) * sine.amplitude + start);
}

// Both ends count, so 0 to 319 is 320 long.
int inclusiveLength(int first, int last) { return wrapAdd(wrapSub(last, first), 1); }

}  // namespace

void gmStageBG::update() {
  if (!active) return;
  position.x = nextCoordinate(position.x, velocity.x, start.x, sinX, tick);
  position.y = nextCoordinate(position.y, velocity.y, start.y, sinY, tick);
  tick = wrapAdd(tick, 1);
  if (player) player->tick();
}

void gmStageBG::draw() const {
  if (!visible || !active) return;
  setClipRect(window.x1, window.y1, inclusiveLength(window.x1, window.x2),
              inclusiveLength(window.y1, window.y2));
  if (sprite && sprite->surface) setSourceSurface(sprite->surface.get());
  setBlendMode(blendMode, blendDest, blendSource);
  setTransparent(mask);

  if (type == BG_NORMAL && sprite) drawTiledSprite(*this, getCamera());
  if (type == BG_PARALLAX && sprite) drawParallax(*this, getCamera());
  if (type == BG_ANIM) drawTiledAnimation(*this, getCamera());
}
