#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string_view>

#include "graphics/sdl_handles.h"

// Where the bytes of our files meet the decoders of SDL_image and SDL_mixer.

/// The image that `bytes` start with, as an 8-bit surface with 256 colours. For anything else the
/// result is null, and `SDL_GetError` says why.
SurfacePtr decodeImage(std::string_view bytes);

struct ChunkDeleter {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

/// The samples of a WAV file in the mixer's own format, or null.
ChunkPtr decodeSound(std::string_view bytes);
