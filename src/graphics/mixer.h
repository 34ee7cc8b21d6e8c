#pragma once

// The mixer's channels form groups of equal size: group 0 for the system, then one for each
// character slot.
constexpr int kChannelsPerGroup = 16;
constexpr int kChannelGroupCount = 5;
constexpr int kChannelCount = kChannelGroupCount * kChannelsPerGroup;

/// Opens the sound card and lays out the channel groups.
[[nodiscard]] bool openMixer();

/// Stops the mixer's thread. Harmless if it never ran.
void closeMixer();
