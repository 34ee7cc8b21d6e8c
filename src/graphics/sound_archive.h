#pragma once

#include <string_view>
#include <vector>

#include "graphics/decode.h"
#include "platform/path.h"

/// The channel group of the menus and the fight screen. A character's is its slot + 1.
constexpr int kSystemChannelGroup = 0;
/// In place of a channel: `play` picks one, and `stop` halts the whole group.
constexpr int kAnyChannel = -1;

struct SoundData {
  /// The size of the encoded sound, as the archive states it.
  int length = 0;
  int group = 0;
  int number = 0;
  /// Null if the data was cut short or could not be decoded.
  ChunkPtr chunk;
};

/// The decoded sounds of a sound archive file (.snd). A `channel` is 0 to 15 within its group;
/// nothing happens on a higher one.
class gmSoundArchive {
 public:
  /// Replaces the content with the file's. Returns the number of entries, or -1 if there are none.
  int load(const Path& path);
  /// The same for a file that is in memory already.
  int loadFromStream(std::string_view file);
  void clear() { sounds_.clear(); }

  /// The first entry with these numbers, or null.
  const SoundData* find(int group, int number) const;

  /// Plays a sound `loops` more times than once (-1: for ever) and returns the mixer's channel, or
  /// -1. A negative channel takes a free one of the system group, or else its oldest.
  int play(int channelGroup, int group, int number, int channel = kAnyChannel, int loops = 0) const;

  /// A negative channel halts the whole group.
  static void stop(int channelGroup, int channel);
  static bool isPlaying(int channelGroup, int channel);

  /// Sets the two volumes of a channel that `play` returned to the low bytes of `left` and `right`.
  static void setPanning(int mixerChannel, int left, int right);
  static void setPanningInGroup(int channelGroup, int channel, int left, int right);

 private:
  std::vector<SoundData> sounds_;
};
