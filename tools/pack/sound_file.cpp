/*
 * Encodes samples as a WAV file, and packs finished sound files into an archive where each entry's
 * subheader gives the offset at which the next one starts.
 */
#include "pack/sound_file.h"

#include <string_view>

#include "platform/byte_writer.h"

namespace pack {
namespace {

constexpr int kPcmFormat = 1;
constexpr int kChannelCount = 1;
constexpr int kBytesPerSample = 2;

constexpr size_t kCountOffset = 16;
constexpr size_t kHeaderSize = 512;
constexpr size_t kSubheaderSize = 16;

// The size covers the body alone, without the tag or the size field itself. Nested chunks are
// therefore built from the inside out.
std::string riffChunk(std::string_view tag, std::string_view body) {
  std::string out(tag);
  appendU32(out, body.size());
  return out.append(body);
}

}  // namespace

std::string encodeWav(const std::vector<int16_t>& samples, int sampleRate) {
  std::string format;
  appendU16(format, kPcmFormat);
  appendU16(format, kChannelCount);
  appendU32(format, sampleRate);
  appendU32(format, sampleRate * kBytesPerSample);
  appendU16(format, kBytesPerSample);
  appendU16(format, 8 * kBytesPerSample);
  std::string data;
  for (const int16_t sample : samples) appendU16(data, sample);
  return riffChunk("RIFF", "WAVE" + riffChunk("fmt ", format) + riffChunk("data", data));
}

std::string encodeSoundArchive(const std::vector<Sound>& sounds) {
  std::string out = "Velmora sounds";
  out.resize(kCountOffset);
  appendU32(out, sounds.size());
  out.resize(kHeaderSize);
  for (const Sound& sound : sounds) {
    // This is computed before anything is appended, while the size still marks the start of this
    // subheader. A first entry of 100 bytes gives 512 + 16 + 100 = 628; the last entry's offset is
    // the end of the archive.
    const size_t nextOffset = out.size() + kSubheaderSize + sound.data.size();
    appendU32(out, nextOffset);
    appendU32(out, sound.data.size());
    appendU32(out, sound.group);
    appendU32(out, sound.number);
    out += sound.data;
  }
  return out;
}

}  // namespace pack
