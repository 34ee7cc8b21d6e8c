#pragma once

#include <SDL.h>

#include <memory>

#include "graphics/render_state.h"

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const {
    // The renderer remembers what it drew from last.
    if (getSourceSurface() == surface) setSourceSurface(nullptr);
    SDL_FreeSurface(surface);
  }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Keeps a surface's pixels within reach for as long as it exists. The surface may be null.
class SurfaceLock {
 public:
  explicit SurfaceLock(SDL_Surface* surface) {
    if (surface && SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0) locked_ = surface;
  }
  ~SurfaceLock() {
    if (locked_) SDL_UnlockSurface(locked_);
  }
  SurfaceLock(const SurfaceLock&) = delete;
  SurfaceLock& operator=(const SurfaceLock&) = delete;

 private:
  SDL_Surface* locked_ = nullptr;
};
