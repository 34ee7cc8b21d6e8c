/*
 * Gives screens a player's newly pressed keys with the facing applied, and resets blending,
 * transparency and clipping.
 */
#include "frontend/screen_base.h"

#include "graphics/render_state.h"
#include "input/key_system.h"

KeyBits ScreenBase::pressedKeys(int player) {
  const sKey& key = getKeySystem().key[player];
  return key.applyFacing(key.pressed);
}

void ScreenBase::usePlainRenderState() {
  setBlendMode(BLEND_COPY);
  setTransparent(true);
  resetClipRect();
}
