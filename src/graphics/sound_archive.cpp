/*
 * Decodes a sound archive into a list of chunks and plays them on mixer channels. Loading follows
 * the chain of entries and keeps them in that order; playing looks an entry up by its two numbers
 * and turns a group and a channel into one mixer channel. The list belongs to the object, whereas
 * stopping, querying and panning act on the mixer's channels, whichever archive started the sound.
 */
#include "graphics/sound_archive.h"

#include <algorithm>
#include <optional>

#include "graphics/entry_chain.h"
#include "graphics/mixer.h"
#include "platform/byte_reader.h"
#include "platform/console.h"
#include "platform/file.h"
#include "platform/numbers.h"

namespace {

constexpr size_t kCountOffset = 16;
constexpr size_t kSubheaderSize = 16;
constexpr size_t kLengthOffset = 4;

// An entry that cannot be read in full is still returned, with a null chunk, so it counts towards
// the total and can be found, but play refuses it.
SoundData readEntry(std::string_view entry, ArchiveDecoder& decoder) {
  ByteReader in(entry, kLengthOffset);
  SoundData sound{.length = in.i32(), .group = in.i32(), .number = in.i32()};
  // A negative length becomes a huge one here, -1 turning into 4294967295.
  const std::string_view data = in.bytes(static_cast<uint32_t>(sound.length));
  if (in.ok()) {
    sound.chunk = decoder.sound(data);
  } else {
    console::print("ファイルの読み込みに失敗しました。\n");
  }
  return sound;
}

// With 16 channels to a group, channel 3 of group 2 is mixer channel 35. Without the range check,
// channel 16 of group 0 would land on channel 0 of group 1.
std::optional<int> mixerChannelOf(int channelGroup, int channel) {
  if (!isIndexOf(channelGroup, kChannelGroupCount)) return std::nullopt;
  if (!isIndexOf(channel, kChannelsPerGroup)) return std::nullopt;
  return channelGroup * kChannelsPerGroup + channel;
}

// When no channel of the group is idle, the sound that started first gives way.
int pickSystemChannel() {
  const int idle = Mix_GroupAvailable(kSystemChannelGroup);
  return idle >= 0 ? idle : Mix_GroupOldest(kSystemChannelGroup);
}

}  // namespace

int gmSoundArchive::load(const Path& path) { return loadFromStream(readFile(path).value_or("")); }

int gmSoundArchive::loadFromStream(std::string_view file) {
  // Pointers that find returned earlier are invalid from here on.
  clear();
  const int count = ByteReader(file, kCountOffset).i32();
  ArchiveDecoder decoder(file);
  for (const std::string_view entry : followEntryChain(file, count, kSubheaderSize)) {
    sounds_.push_back(readEntry(entry, decoder));
  }
  return sounds_.empty() ? -1 : static_cast<int>(sounds_.size());
}

const SoundData* gmSoundArchive::find(int group, int number) const {
  const auto found = std::ranges::find_if(sounds_, [&](const SoundData& sound) {
    return sound.group == group && sound.number == number;
  });
  return found != sounds_.end() ? &*found : nullptr;
}

int gmSoundArchive::play(int channelGroup, int group, int number, int channel, int loops) const {
  const SoundData* sound = find(group, number);
  if (!sound || !sound->chunk) return -1;
  const std::optional<int> mixerChannel =
      channel < 0 ? pickSystemChannel() : mixerChannelOf(channelGroup, channel);
  if (!mixerChannel) return -1;
  // A channel keeps a panning that was set while it was idle, or whose sound was freed mid-play.
  Mix_UnregisterAllEffects(*mixerChannel);
  return Mix_PlayChannel(*mixerChannel, sound->chunk.get(), loops);
}

void gmSoundArchive::stop(int channelGroup, int channel) {
  if (channel < 0) {
    // This relies on the mixer's group tags being the same numbers as the channel groups.
    Mix_HaltGroup(channelGroup);
  } else if (const auto mixerChannel = mixerChannelOf(channelGroup, channel)) {
    Mix_HaltChannel(*mixerChannel);
  }
}

bool gmSoundArchive::isPlaying(int channelGroup, int channel) {
  const auto mixerChannel = mixerChannelOf(channelGroup, channel);
  return mixerChannel && Mix_Playing(*mixerChannel) != 0;
}

void gmSoundArchive::setPanning(int mixerChannel, int left, int right) {
  if (!isIndexOf(mixerChannel, kChannelCount)) return;
  Mix_SetPanning(mixerChannel, static_cast<Uint8>(left), static_cast<Uint8>(right));
}

void gmSoundArchive::setPanningInGroup(int channelGroup, int channel, int left, int right) {
  // A channel out of range becomes -1, which setPanning ignores.
  setPanning(mixerChannelOf(channelGroup, channel).value_or(-1), left, right);
}
