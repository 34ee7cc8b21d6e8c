/*
 * Brings up SDL with its dummy drivers and restores shared platform state between tests.
 * `resetPlatform` uses the screen surface and the mixer's channels, so it needs the video mode and
 * the mixer that the constructor opens.
 */
#include "support/headless.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <stdexcept>

#include "graphics/mixer.h"
#include "graphics/render_state.h"
#include "graphics/screen.h"
#include "input/key_system.h"
#include "input/keyboard_map.h"
#include "platform/process.h"
#include "platform/random.h"

HeadlessSdl::HeadlessSdl() {
  // SDL picks its drivers during SDL_Init, so the variables must be set first.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE) < 0 || !openMixer() ||
      !setVideoMode()) {
    throw std::runtime_error(SDL_GetError());
  }
  restoreDefaultSignals();
  resetPlatform();
}

HeadlessSdl::~HeadlessSdl() {
  closeMixer();
  SDL_Quit();
}

void resetPlatform() {
  initRenderer();
  setRenderTarget(screenSurface());
  setSourceSurface(nullptr);
  setTintColor(0, 0, 0);
  clearTint();
  clearScreen();
  Mix_HaltChannel(-1);
  holdKeys(0);
  getKeySystem() = {};
  restartRandom();
}

void holdKeys(KeyBits bits) {
  // SDL returns its own live key array, so writing to it counts as pressing keys, with no events
  // involved.
  Uint8* isDown = SDL_GetKeyState(nullptr);
  for (const KeyBinding& binding : kKeyboardMap) isDown[binding.symbol] = (bits & binding.bit) != 0;
}
