#include "graphics/decode.h"

#include <SDL_image.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "graphics/palette.h"
#include "platform/byte_reader.h"
#include "platform/byte_writer.h"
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

enum class Handling { Refuse, Direct, InQuarantine };

Handling judgePcx(std::string_view bytes) {
  constexpr size_t kDepthOffset = 3;
  constexpr size_t kPlanesOffset = 65;

  ByteReader in(bytes, kDepthOffset);
  const int depth = in.u8();
  const int64_t left = in.i16();
  const int64_t top = in.i16();
  const int64_t width = in.i16() - left + 1;
  const int64_t height = in.i16() - top + 1;
  in.seek(kPlanesOffset);
  const int planes = in.u8();
  const int rowLength = in.i16();

  // SDL_image allocates whatever the header asks for, and reads a whole width out of any row.
  if (width < 0 || height < 0 || width * height > std::ssize(bytes) * kMostExpansion ||
      rowLength * kIndexedDepth < width * depth) {
    return Handling::Refuse;
  }
  return depth == kIndexedDepth && planes == 1 ? Handling::Direct : Handling::InQuarantine;
}

Handling judgeImage(std::string_view bytes) {
  if (bytes.starts_with('\x0A')) return judgePcx(bytes);
  // The other formats from which SDL_image can make an image with a palette.
  constexpr std::string_view kSignatures[] = {"BM", "GIF", "\x89PNG", "FORM", "/* XPM", "P"};
  const auto matches = [&](std::string_view signature) { return bytes.starts_with(signature); };
  return std::ranges::any_of(kSignatures, matches) ? Handling::InQuarantine : Handling::Refuse;
}

SurfacePtr refuseImage(const std::string& why) {
  SDL_SetError("%s", why.c_str());
  return nullptr;
}

SurfacePtr loadImage(std::string_view bytes) {
  SurfacePtr image(IMG_Load_RW(openStream(bytes).get(), /*freesrc=*/0));
  if (!image) return nullptr;
  if (image->format->BitsPerPixel != kIndexedDepth || !image->format->palette || !image->pixels) {
    return refuseImage("Not an 8-bit image with a palette");
  }
  return image;
}

// An image comes out of quarantine as: u8 success, then either the error's text, or u32 width,
// u32 height, 256 colours and the rows.

std::string packImage(const SurfacePtr& image) {
  std::string packed;
  appendU8(packed, image != nullptr);
  if (!image) return packed + SDL_GetError();

  appendU32(packed, image->w);
  appendU32(packed, image->h);
  for (const SDL_Color colour : getPalette(*image)) {
    for (const Uint8 channel : {colour.r, colour.g, colour.b}) appendU8(packed, channel);
  }
  for (int y = 0; y < image->h; ++y) {
    packed.append(static_cast<const char*>(image->pixels) + y * image->pitch, image->w);
  }
  return packed;
}

SurfacePtr unpackImage(std::string_view packed) {
  ByteReader in(packed);
  if (!in.u8()) return refuseImage(std::string(in.bytes(in.remaining())));

  const int width = in.i32();
  const int height = in.i32();
  SurfacePtr image(SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, kIndexedDepth, 0, 0, 0, 0));
  if (!image) return nullptr;
  Palette palette;
  for (SDL_Color& colour : palette) colour = {in.u8(), in.u8(), in.u8()};
  setPalette(*image, palette);
  for (int y = 0; y < height; ++y) {
    std::ranges::copy(in.bytes(width), static_cast<char*>(image->pixels) + y * image->pitch);
  }
  return image;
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
Handling judgeWav(std::string_view bytes) {
  constexpr size_t kTagSize = 4;
  constexpr int kUncompressed = 1;

  ByteReader in(bytes);
  if (in.bytes(kTagSize) != "RIFF") return Handling::Refuse;
  in.skip(sizeof(uint32_t));
  if (in.bytes(kTagSize) != "WAVE") return Handling::Refuse;
  for (Handling handling = Handling::Refuse;;) {
    const std::string_view tag = in.bytes(kTagSize);
    const std::string_view body = in.bytes(in.u32());
    if (!in.ok() || (tag == "fmt " && !isConvertible(body))) return Handling::Refuse;
    if (tag == "data") return handling;
    if (tag == "fmt " && handling == Handling::Refuse) {
      handling =
          ByteReader(body).u16() == kUncompressed ? Handling::Direct : Handling::InQuarantine;
    }
  }
}

Mix_Chunk* loadSound(std::string_view bytes) {
  return Mix_LoadWAV_RW(openStream(bytes).get(), /*freesrc=*/0);
}

// The chunk is left to the child's end: freeing it would wait for the mixer's thread.
std::string samplesOf(const Mix_Chunk* chunk) {
  return chunk ? std::string(chunk->abuf, chunk->abuf + chunk->alen) : "";
}

ChunkPtr chunkOf(std::string_view samples) {
  ChunkPtr chunk(samples.empty() ? nullptr : Mix_QuickLoad_RAW(nullptr, samples.size()));
  if (!chunk) return nullptr;
  chunk->abuf = static_cast<Uint8*>(SDL_malloc(samples.size()));
  if (!chunk->abuf) return nullptr;
  chunk->allocated = 1;
  std::ranges::copy(samples, chunk->abuf);
  return chunk;
}

SurfacePtr decodeImage(std::string_view bytes, Quarantine& quarantine) {
  const Handling handling = judgeImage(bytes);
  if (handling == Handling::Refuse) return refuseImage("Unsupported image format");
  if (handling == Handling::Direct) return loadImage(bytes);
  const auto packed = quarantine.run([&] { return packImage(loadImage(bytes)); });
  return packed ? unpackImage(*packed) : refuseImage("Damaged image");
}

ChunkPtr decodeSound(std::string_view bytes, Quarantine& quarantine) {
  const Handling handling = judgeWav(bytes);
  if (handling == Handling::Refuse) return nullptr;
  if (handling == Handling::Direct) return ChunkPtr(loadSound(bytes));
  return chunkOf(quarantine.run([&] { return samplesOf(loadSound(bytes)); }).value_or(""));
}

}  // namespace

ArchiveDecoder::ArchiveDecoder(std::string_view file)
    : bytesLeft_(kArchiveAllowance + std::ssize(file) * kMostExpansion) {}

SurfacePtr ArchiveDecoder::image(std::string_view bytes) {
  if (bytesLeft_ <= 0) return refuseImage("More images than the archive can hold");
  SurfacePtr surface = decodeImage(bytes, quarantine_);
  if (surface) bytesLeft_ -= int64_t{surface->pitch} * surface->h;
  return surface;
}

ChunkPtr ArchiveDecoder::sound(std::string_view bytes) {
  if (bytesLeft_ <= 0) return nullptr;
  ChunkPtr chunk = decodeSound(bytes, quarantine_);
  if (chunk) bytesLeft_ -= chunk->alen;
  return chunk;
}
