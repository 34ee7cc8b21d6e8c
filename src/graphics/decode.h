#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <string_view>

#include "graphics/sdl_handles.h"
#include "platform/quarantine.h"

// Where the bytes of our files meet the decoders of SDL_image and SDL_mixer, which trust what they
// read. The usual formats, 8-bit PCX and uncompressed WAV, are checked and then decoded directly.
// For the others no check short of decoding would do, so they are decoded in quarantine.

struct ChunkDeleter {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

/// Decodes the entries of one archive. They may overlap, so a small file could have the same bytes
/// decoded over and over; entries fail once the results outgrow anything that the file could hold.
class ArchiveDecoder {
 public:
  explicit ArchiveDecoder(std::string_view file);

  /// The image that `bytes` start with, as an 8-bit surface with 256 colours. For anything else the
  /// result is null, and `SDL_GetError` says why.
  SurfacePtr image(std::string_view bytes);
  /// The samples of a WAV file in the mixer's own format, or null.
  ChunkPtr sound(std::string_view bytes);

 private:
  int64_t bytesLeft_;
  Quarantine quarantine_;
};
