#pragma once

#include <array>
#include <cstdint>

/// A left and a right sample.
using StereoFrame = std::array<int16_t, 2>;

/// Waits for the mixer to fill its next buffer, and returns how that starts.
StereoFrame nextMixedFrame();
