#pragma once

#include <cstdint>
#include <vector>

#include "artist/source.h"

namespace artist {

constexpr int kSampleRate = 22050;

/// Mixes the voices of a `sound` statement into mono samples. A voice is a line such as
/// `sine pitch=220,55 time=0.3`: a waveform (`sine`, `square`, `saw`, or `noise` filtered around
/// the pitch) that glides between two pitches in hertz and dies away. `start` and `rise` are in
/// seconds too, `gain` is a share of full scale, and a greater `decay` dies away sooner.
std::vector<int16_t> synthesize(const Statement& sound);

}  // namespace artist
