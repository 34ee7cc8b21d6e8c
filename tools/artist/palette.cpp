/*
 * Gives each ramp a run of palette entries and fills it by blending between colour stops. The
 * constructor fixes where the runs lie; dressing looks them up by name and repaints them in place,
 * so their positions and sizes stay valid.
 */
#include "artist/palette.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace artist {
namespace {

/// The colours of `ramp NAME rrggbb...`.
int countStops(const Statement& ramp) { return static_cast<int>(ramp.words.size()) - 1; }

int channelOfStop(const Statement& ramp, int stop, int channel) {
  const std::string& text = ramp.word(1 + stop);
  const char* end = text.data() + text.size();
  unsigned rgb = 0;
  // Parsing must consume all six characters, because from_chars stops quietly at the first one
  // that is not a hex digit.
  if (text.size() != 6 || std::from_chars(text.data(), end, rgb, 16).ptr != end) {
    ramp.fail("not a colour: " + text);
  }
  return rgb >> (16 - 8 * channel) & 0xFF;
}

}  // namespace

Palette::Palette(const Source& source) {
  int lowest = static_cast<int>(colours_.size());
  for (const Statement* statement : source.all("ramp")) {
    const int tones = static_cast<int>(statement->option("tones", countStops(*statement)));
    lowest -= tones;
    // Checked before blending, so nothing is written below entry 1. With 256 entries, a first ramp
    // of 16 tones takes 240 to 255.
    if (tones < 1 || lowest < 1) statement->fail("the ramp does not fit into the palette");
    blend(ramps_[statement->word(0)] = {lowest, tones}, *statement);
  }
}

void Palette::dress(const Statement& costume) {
  for (const Statement& line : costume.body) blend(ramp(line.word(0), line), line);
}

Ramp Palette::ramp(const std::string& name, const Statement& user) const {
  const auto found = ramps_.find(name);
  if (found == ramps_.end()) user.fail("there is no ramp called " + name);
  return found->second;
}

void Palette::blend(Ramp ramp, const Statement& stops) {
  const int lastStop = std::max(countStops(stops) - 1, 0);
  for (int tone = 0; tone < ramp.tones; ++tone) {
    // Three stops over five tones put tone 3 at 1.5, halfway between the last two stops. A single
    // tone takes the first stop.
    const double position = 1.0 * tone * lastStop / std::max(ramp.tones - 1, 1);
    const int below = static_cast<int>(position);
    const auto mixed = [&](int channel) {
      const double from = channelOfStop(stops, below, channel);
      // The last tone can land exactly on the last stop, which has no successor.
      const double to = channelOfStop(stops, std::min(below + 1, lastStop), channel);
      return static_cast<uint8_t>(std::lround(std::lerp(from, to, position - below)));
    };
    colours_[ramp.first + tone] = {mixed(0), mixed(1), mixed(2)};
  }
}

}  // namespace artist
