#include "graphics/screen.h"

#include <SDL.h>

#include <cstring>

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

void clearScreen() {
  SDL_Surface* screen = screenSurface();
  // SDL fills row by row; the whole screen at once takes a fraction of the time.
  const SDL_Rect& clip = screen ? screen->clip_rect : SDL_Rect{};
  if (!screen || SDL_MUSTLOCK(screen) || !screen->pixels || clip.x != 0 || clip.y != 0 ||
      clip.w != screen->w || clip.h != screen->h) {
    SDL_FillRect(screen, nullptr, 0);
    return;
  }
  std::memset(screen->pixels, 0, static_cast<size_t>(screen->pitch) * screen->h);
}

void flipScreen() {
  // SDL_Flip does not wait for the display, so the clock has to.
  static FrameClock clock;
  clock.sleepUntilNextFrame();
  SDL_Flip(screenSurface());
}

void saveScreenBmp(const Path& path) { SDL_SaveBMP(screenSurface(), path.native().c_str()); }
