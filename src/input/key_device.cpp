/*
 * Turns SDL's key state array into held bits through the binding table; keys that share a bit
 * would simply be ORed together.
 */
#include "input/key_device.h"

#include <SDL.h>

#include "input/keyboard_map.h"

KeyBits sKeyInputDevice_SDL_KEYBOARD::poll(int /*player*/, int /*frame*/, KeyBits /*bits*/) {
  const Uint8* isDown = SDL_GetKeyState(nullptr);
  if (!isDown) return 0;

  KeyBits held = 0;
  for (const KeyBinding& binding : kKeyboardMap) {
    if (isDown[binding.symbol]) held |= binding.bit;
  }
  return held;
}
