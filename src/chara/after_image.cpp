/*
 * Draws the fading trail of past frames behind a character. countFrame picks one frame in timeGap,
 * and record stores a frame's sprite, transform and recoloured palette in a ring, which it first
 * resizes if the settings reach further back or less far. draw goes from the largest gap to the
 * smallest, shows each sample through the sprite's own image, and then fades the stored palette by
 * one step.
 */
#include "chara/after_image.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

#include "graphics/hsv.h"
#include "graphics/render_state.h"
#include "graphics/sprite.h"
#include "platform/numbers.h"

namespace {

// Pointers to members let the loops go through the channels by index, in step with the per-channel
// arrays of the settings.
constexpr std::array kChannels = {&SDL_Color::r, &SDL_Color::g, &SDL_Color::b};

std::array<float, 3> desaturate(SDL_Color colour, int palColor) {
  sVECTOR rgb{static_cast<float>(colour.r), static_cast<float>(colour.g),
              static_cast<float>(colour.b)};
  // Full weight would leave the saturation as it is, so the conversion to HSV and back is skipped.
  if (palColor != kFullWeight) {
    sVECTOR hsv = rgbToHsv(rgb);
    hsv.y *= static_cast<float>(palColor) / kFullWeight;
    rgb = hsvToRgb(hsv);
  }
  return {rgb.x, rgb.y, rgb.w};
}

SDL_Color recolour(const gmAfterImageSettings& settings, SDL_Color colour) {
  const std::array<float, 3> values = desaturate(colour, settings.palColor);
  for (size_t i = 0; i < kChannels.size(); ++i) {
    const int value = clampToInt(settings.palInvertAll ? kChannelMax - values[i] : values[i]);
    // Held in 64 bits so that the product with the contrast does not overflow an int. A value of
    // 100 with a brightness of 30, half of kFullWeight as contrast and 10 added afterwards gives
    // 130 / 2 + 10 = 75.
    const int64_t bright = saturatingAdd(value, settings.palBright[i]);
    const int64_t result =
        bright * settings.palContrast[i] / kFullWeight + settings.palPostBright[i];
    colour.*kChannels[i] = static_cast<Uint8>(std::clamp<int64_t>(result, 0, kChannelMax));
  }
  return colour;
}

}  // namespace

Palette buildAfterImagePalette(const gmAfterImageSettings& settings, const Palette& input) {
  Palette output = input;
  for (SDL_Color& colour : output) colour = recolour(settings, colour);
  return output;
}

namespace {

/// What one fade makes of each value of each channel.
using FadeTable = std::array<std::array<Uint8, kChannelMax + 1>, kChannels.size()>;

FadeTable fadeTable(const gmAfterImageSettings& settings) {
  FadeTable table;
  for (size_t i = 0; i < kChannels.size(); ++i) {
    for (int value = 0; value <= kChannelMax; ++value) {
      // The addition comes before the factor: 100 with 20 added and a factor of 0.5 becomes 60.
      const auto raised = static_cast<float>(saturatingAdd(value, settings.palAdd[i]));
      table[i][value] = static_cast<Uint8>(clampToInt(raised * settings.palMul[i], 0, kChannelMax));
    }
  }
  return table;
}

void fade(const FadeTable& table, Palette& palette) {
  for (SDL_Color& colour : palette) {
    for (size_t i = 0; i < kChannels.size(); ++i)
      colour.*kChannels[i] = table[i][colour.*kChannels[i]];
  }
}

}  // namespace

void fadeAfterImagePalette(const gmAfterImageSettings& settings, Palette& palette) {
  fade(fadeTable(settings), palette);
}

void AfterImageTrail::reset() {
  ring_.clear();
  // A reach is at least 1, so a length of 0 makes the next record size the ring anew.
  length_ = 0;
  next_ = 0;
  frameCount_ = 0;
}

// An age counts around the ring, so that the newest sample is also 513 back.
size_t AfterImageTrail::ageOf(const gmAfterImageSettings& settings, int64_t gaps) {
  // Taking 1 off before the remainder and adding it after keeps the age within 1 to kRingSize.
  // With a frameGap of 2, the third gap gives (3 * 2 - 1) % kRingSize + 1 = 6.
  return static_cast<size_t>((gaps * settings.frameGap - 1) % int64_t{kRingSize}) + 1;
}

size_t AfterImageTrail::reachOf(const gmAfterImageSettings& settings) {
  size_t reach = 1;
  // Because ages wrap around, the largest gap need not have the greatest age, so the maximum over
  // the gaps is taken until the whole ring is needed.
  for (int64_t gaps = settings.drawnSamples(); gaps > 0 && reach < kRingSize; --gaps) {
    reach = std::max(reach, ageOf(settings, gaps));
  }
  return reach;
}

// In a fight the reach changes only with a new AfterImage, which starts the trail anew; settings
// that are changed in place keep what samples they can.
void AfterImageTrail::resize(size_t length) {
  if (!ring_.empty()) {
    std::vector<Sample> kept;
    // Moves the samples from oldest to newest, so that a shorter ring loses its oldest ones.
    for (size_t age = std::min(ring_.size(), length); age > 0; --age) {
      kept.push_back(std::move(ring_[(next_ + ring_.size() - age) % ring_.size()]));
    }
    ring_ = std::move(kept);
  }
  ring_.reserve(length);
  length_ = length;
  // A full ring goes on at 0, where its oldest sample now lies, and one with room goes on at its
  // end.
  next_ = ring_.size() % length_;
}

bool AfterImageTrail::countFrame(const gmAfterImageSettings& settings) {
  // The first frame after a reset counts at once: with a timeGap of 3, frames 0, 3 and 6 do. The
  // timeGap must not be 0.
  return frameCount_++ % settings.timeGap == 0;
}

void AfterImageTrail::record(const gmAfterImageSettings& settings, const gmSprite* sprite,
                             const sMATRIX& transform) {
  if (const size_t reach = reachOf(settings); reach != length_) resize(reach);
  // While the ring fills up, next_ equals its size and a slot is added; later the oldest sample is
  // overwritten.
  Sample& sample = next_ < ring_.size() ? ring_[next_] : ring_.emplace_back();
  next_ = (next_ + 1) % length_;

  sample.transform = transform;
  // A frame without an image still takes up a slot, so that ages keep counting recorded frames.
  // The sample only points to the sprite, which has to outlive it.
  sample.sprite = sprite && sprite->surface ? sprite : nullptr;
  if (sample.sprite) sample.palette = recolour(settings, getPalette(*sprite->surface));
}

// A character holds its colours and its settings for frames on end, and recolouring costs more than
// comparing.
const Palette& AfterImageTrail::recolour(const gmAfterImageSettings& settings,
                                         const Palette& input) {
  // These are the settings that buildAfterImagePalette reads. Another one used there must be added
  // here, or a change to it would go on returning the old palette.
  const auto used = std::tuple(settings.palColor, settings.palInvertAll, settings.palBright,
                               settings.palContrast, settings.palPostBright);
  if (!last_) {
    last_ = std::make_unique<Recolouring>(
        Recolouring{used, input, buildAfterImagePalette(settings, input)});
  } else if (last_->settings != used || std::memcmp(&last_->input, &input, sizeof input) != 0) {
    *last_ = {used, input, buildAfterImagePalette(settings, input)};
  }
  return last_->output;
}

void AfterImageTrail::draw(const gmAfterImageSettings& settings) {
  setBlendMode(settings.blendMode, settings.alphaDest, settings.alphaSource);
  // Every sample fades alike, so the arithmetic is done once for each value of a channel.
  std::optional<FadeTable> fading;
  for (int64_t gaps = settings.drawnSamples(); gaps > 0; --gaps) {
    const size_t age = ageOf(settings, gaps);
    // A young trail has no samples this old yet. An empty ring is caught here as well, before the
    // remainder by length_.
    if (age > ring_.size()) continue;
    Sample& sample = ring_[(next_ + length_ - age) % length_];
    if (!sample.sprite) continue;
    drawSample(sample);
    if (!fading) fading = fadeTable(settings);
    // Fading after the draw shows a sample in its recorded colours the first time, and one step
    // further faded each time after.
    fade(*fading, sample.palette);
  }
}

// The sample borrows the character's own image, and recolours it for this one draw.
void AfterImageTrail::drawSample(const Sample& sample) {
  SDL_Surface& image = *sample.sprite->surface;
  const Palette own = getPalette(image);
  setPalette(image, sample.palette);
  sample.sprite->drawTransformed(sample.transform);
  setPalette(image, own);
}
