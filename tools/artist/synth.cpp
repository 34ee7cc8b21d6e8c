/*
 * Renders a sound by adding its voices into one floating-point mix and converting the sum to
 * 16-bit samples at the end. Each voice has its own oscillator, which keeps phase and filter state
 * from sample to sample and so must be called once per sample, in order.
 */
#include "artist/synth.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "artist/geometry.h"

namespace artist {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

class Oscillator {
 public:
  explicit Oscillator(const Statement& voice) : voice_(voice) {}

  double next(double pitch) {
    const double step = pitch / kSampleRate;
    // Accumulating the phase keeps the wave continuous while the pitch glides.
    phase_ = std::fmod(phase_ + step, 1);
    if (voice_.verb == "sine") return std::sin(kTurn * phase_);
    if (voice_.verb == "square") return phase_ < 0.5 ? 1 : -1;
    if (voice_.verb == "saw") return 2 * phase_ - 1;
    if (voice_.verb == "noise") return bandOfNoise(step);
    voice_.fail("unknown waveform " + voice_.verb);
  }

 private:
  /// White noise through a state-variable filter, about equally loud at any pitch.
  double bandOfNoise(double step) {
    // The rate reaches its cap of 1 at about 3509 Hz, which keeps the filter from running away at
    // higher pitches.
    const double rate = std::min(kTurn * step, 1.0);
    low_ += rate * band_;
    band_ += rate * (2 * noise(++draws_, 0) - 1 - low_ - band_);
    return band_ / std::sqrt(rate);
  }

  const Statement& voice_;
  double phase_ = 0;
  double low_ = 0;
  double band_ = 0;
  int draws_ = 0;
};

size_t toSamples(double seconds) {
  return static_cast<size_t>(std::max(seconds, 0.0) * kSampleRate);
}

void addVoice(std::vector<double>& mix, const Statement& voice) {
  const size_t start = toSamples(voice.option("start", 0));
  const size_t count = toSamples(voice.option("time", 0.2));
  // The extra sample avoids a division by zero when `rise` is 0.
  const size_t rise = toSamples(voice.option("rise", 0.002)) + 1;
  const std::vector<double> pitch = voice.option("pitch", std::vector{440.0});
  const double gain = voice.option("gain", 0.4);
  const double decay = voice.option("decay", 2);
  mix.resize(std::max(mix.size(), start + count));
  Oscillator oscillator(voice);
  for (size_t i = 0; i < count; ++i) {
    const double share = 1.0 * i / count;
    const double level = gain * std::min(1.0 * i / rise, 1.0) * std::pow(1 - share, decay);
    // The glide is even in ratio, not in hertz: from 220 to 55, the halfway pitch is 110. A single
    // number gives a constant pitch.
    const double glide = std::pow(pitch.back() / pitch.front(), share);
    mix[start + i] += level * oscillator.next(pitch.front() * glide);
  }
}

}  // namespace

std::vector<int16_t> synthesize(const Statement& sound) {
  std::vector<double> mix;
  for (const Statement& voice : sound.body) addVoice(mix, voice);
  std::vector<int16_t> samples;
  samples.reserve(mix.size());
  // The hyperbolic tangent stays within -1 and 1, so the product fits the sample type: 0.8 becomes
  // 21758.
  for (const double value : mix) {
    // Loud mixes saturate softly instead of clipping.
    samples.push_back(static_cast<int16_t>(std::tanh(value) * std::numeric_limits<int16_t>::max()));
  }
  return samples;
}

}  // namespace artist
