#include "graphics/screen.h"

#include <SDL.h>

#include "graphics/render_state.h"
#include "platform/frame_clock.h"

namespace {

constexpr int kBitsPerPixel = 16;

}  // namespace

bool setVideoMode() {
  SDL_Surface* screen =
      SDL_SetVideoMode(kScreenWidth, kScreenHeight, kBitsPerPixel, SDL_HWSURFACE | SDL_DOUBLEBUF);
  setRenderTarget(screen);
  return screen != nullptr;
}

SDL_Surface* screenSurface() { return SDL_GetVideoSurface(); }

void clearScreen() { SDL_FillRect(screenSurface(), nullptr, 0); }

void flipScreen() {
  // SDL_Flip does not wait for the display, so the clock has to.
  static FrameClock clock;
  clock.sleepUntilNextFrame();
  SDL_Flip(screenSurface());
}

void saveScreenBmp(const Path& path) { SDL_SaveBMP(screenSurface(), path.native().c_str()); }
