#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pack {

constexpr int kDefaultSampleRate = 22050;

/// A WAV file of signed 16-bit mono samples.
std::string encodeWav(const std::vector<int16_t>& samples, int sampleRate = kDefaultSampleRate);

/// One entry of a sound archive.
struct Sound {
  int group = 0;
  int number = 0;
  /// The bytes of a sound file, as `encodeWav` gives them.
  std::string data;
};

/// A sound archive (.snd) that holds the entries in the order given.
std::string encodeSoundArchive(const std::vector<Sound>& sounds);

}  // namespace pack
