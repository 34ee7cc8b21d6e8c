#include "graphics/decode.h"

#include <SDL_image.h>

#include <cstring>
#include <iterator>
#include <utility>

#include "graphics/palette.h"
#include "platform/byte_reader.h"
#include "platform/numbers.h"

namespace {

constexpr int kIndexedDepth = 8;

// The most that a file's byte grows to: two bytes of PCX stand for 63 bytes of eight pixels each.
constexpr int64_t kMostExpansion = 256;
// What an archive may decode to on top of that, in case it is in a format that packs tighter.
constexpr int64_t kArchiveAllowance = 32 << 20;

struct StreamCloser {
  void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

std::unique_ptr<SDL_RWops, StreamCloser> openStream(std::string_view bytes) {
  return std::unique_ptr<SDL_RWops, StreamCloser>(
      SDL_RWFromConstMem(bytes.data(), saturateToInt(std::ssize(bytes))));
}

/// SDL_image allocates whatever a PCX header asks for, negative sizes included.
bool isImpossiblePcx(std::string_view bytes) {
  constexpr uint8_t kSignature = 10;
  constexpr size_t kBoundsOffset = 4;
  constexpr size_t kRowLengthOffset = 66;

  if (ByteReader(bytes).u8() != kSignature) return false;
  ByteReader bounds(bytes, kBoundsOffset);
  const int64_t left = bounds.i16();
  const int64_t top = bounds.i16();
  const int64_t width = bounds.i16() - left + 1;
  const int64_t height = bounds.i16() - top + 1;
  return width < 0 || height < 0 || ByteReader(bytes, kRowLengthOffset).i16() < 0 ||
         width * height > std::ssize(bytes) * kMostExpansion;
}

/// SDL converts a sound by doubling and halving, and overruns its list of steps if it takes many.
bool isConvertible(std::string_view wavFormat) {
  constexpr size_t kFormatSize = 16;
  constexpr size_t kChannelsOffset = 2;
  constexpr int kMostChannels = 8;
  constexpr uint32_t kLowestRate = 1'000;
  constexpr uint32_t kHighestRate = 768'000;

  ByteReader in(wavFormat, kChannelsOffset);
  const int channels = in.u16();
  const uint32_t rate = in.u32();
  return wavFormat.size() >= kFormatSize && channels >= 1 && channels <= kMostChannels &&
         rate >= kLowestRate && rate <= kHighestRate;
}

/// Walks the chunks as SDL will, which allocates the stated length of each before reading it.
bool isIntactWav(std::string_view bytes) {
  constexpr size_t kTagSize = 4;
  ByteReader in(bytes);
  if (in.bytes(kTagSize) != "RIFF") return false;
  in.skip(sizeof(uint32_t));
  if (in.bytes(kTagSize) != "WAVE") return false;
  for (bool hasFormat = false;;) {
    const std::string_view tag = in.bytes(kTagSize);
    const std::string_view body = in.bytes(in.u32());
    if (!in.ok() || (tag == "fmt " && !isConvertible(body))) return false;
    if (tag == "data") return hasFormat;
    hasFormat |= tag == "fmt ";
  }
}

SurfacePtr withFullPalette(SurfacePtr image) {
  if (image->format->palette->ncolors == kPaletteSize) return image;
  SurfacePtr copy(
      SDL_CreateRGBSurface(SDL_SWSURFACE, image->w, image->h, kIndexedDepth, 0, 0, 0, 0));
  if (!copy) return nullptr;
  setPalette(*copy, getPalette(*image));
  for (int y = 0; y < image->h; ++y) {
    std::memcpy(static_cast<Uint8*>(copy->pixels) + y * copy->pitch,
                static_cast<const Uint8*>(image->pixels) + y * image->pitch, image->w);
  }
  return copy;
}

}  // namespace

SurfacePtr decodeImage(std::string_view bytes) {
  if (isImpossiblePcx(bytes)) {
    SDL_SetError("Impossible image size");
    return nullptr;
  }
  SurfacePtr image(IMG_Load_RW(openStream(bytes).get(), /*freesrc=*/0));
  if (!image) return nullptr;
  if (image->format->BitsPerPixel != kIndexedDepth || !image->format->palette || !image->pixels) {
    SDL_SetError("Not an 8-bit image with a palette");
    return nullptr;
  }
  return withFullPalette(std::move(image));
}

ChunkPtr decodeSound(std::string_view bytes) {
  if (!isIntactWav(bytes)) return nullptr;
  return ChunkPtr(Mix_LoadWAV_RW(openStream(bytes).get(), /*freesrc=*/0));
}

ArchiveDecoder::ArchiveDecoder(std::string_view file)
    : bytesLeft_(kArchiveAllowance + std::ssize(file) * kMostExpansion) {}

SurfacePtr ArchiveDecoder::image(std::string_view bytes) {
  if (bytesLeft_ <= 0) {
    SDL_SetError("More images than the archive can hold");
    return nullptr;
  }
  SurfacePtr surface = decodeImage(bytes);
  if (surface) bytesLeft_ -= int64_t{surface->pitch} * surface->h;
  return surface;
}

ChunkPtr ArchiveDecoder::sound(std::string_view bytes) {
  if (bytesLeft_ <= 0) return nullptr;
  ChunkPtr chunk = decodeSound(bytes);
  if (chunk) bytesLeft_ -= chunk->alen;
  return chunk;
}
