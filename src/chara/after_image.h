#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "core/matrix.h"
#include "graphics/blend_mode.h"
#include "graphics/palette.h"
#include "scriptimage/value_codes.h"

class gmSprite;

/// What the AfterImage controller sets, with its defaults; only `time` starts otherwise. The
/// triples are red, green and blue.
struct gmAfterImageSettings {
  /// Frames left. 0 means no trail, and a negative time never runs out.
  int time = 0;
  /// How many samples back the trail reaches.
  int length = 20;

  // Applied once, in this order, when a sample is taken. The factors are in 256ths.
  int palColor = kFullWeight;
  bool palInvertAll = false;
  std::array<int, 3> palBright{30, 30, 30};
  std::array<int, 3> palContrast{120, 120, 220};
  std::array<int, 3> palPostBright{};

  // Applied again each time a sample has been drawn.
  std::array<int, 3> palAdd{10, 10, 25};
  std::array<float, 3> palMul{0.65f, 0.65f, 0.75f};

  /// Frames between samples; at least 1.
  int timeGap = 1;
  /// Samples between those that are drawn; at least 1.
  int frameGap = 4;

  /// The script's word. Drawing goes by the three members below.
  TransCode trans = TransCode::None;
  BlendMode blendMode = BLEND_COPY;
  int alphaSource = 0;
  int alphaDest = 0;

  /// How many samples a draw shows at most: the newest and every `frameGap`-th before it, as far
  /// back as `length` reaches.
  int64_t drawnSamples() const { return std::max(length / frameGap + int64_t{1}, int64_t{0}); }
};

/// The colours of a new sample of a sprite that has the colours `input`.
Palette buildAfterImagePalette(const gmAfterImageSettings& settings, const Palette& input);

/// Moves a sample's colours one step further from the character's.
void fadeAfterImagePalette(const gmAfterImageSettings& settings, Palette& palette);

/// A ring of a character's past frames. It takes no memory until the character uses it, and holds
/// no more samples than a draw can reach.
class AfterImageTrail {
 public:
  /// A draw counts a sample's age around a ring of this many.
  static constexpr size_t kRingSize = 512;

  /// Forgets every sample and starts counting frames anew.
  void reset();

  /// Counts a frame. True if a sample of it is due.
  bool countFrame(const gmAfterImageSettings& settings);

  /// Takes a sample. Without a sprite it leaves a gap in the trail.
  void record(const gmAfterImageSettings& settings, const gmSprite* sprite,
              const sMATRIX& transform);

  /// Draws the trail, oldest sample first, and fades each sample that it drew.
  void draw(const gmAfterImageSettings& settings);

 private:
  struct Sample {
    const gmSprite* sprite = nullptr;
    sMATRIX transform;
    Palette palette{};
  };

  /// The colours of the last sample, which the next one takes again if nothing changed. A reset
  /// keeps them, so that a trail that starts anew allocates nothing.
  struct Recolouring {
    std::tuple<int, bool, std::array<int, 3>, std::array<int, 3>, std::array<int, 3>> settings;
    Palette input;
    Palette output;
  };

  /// The age of the oldest sample that a draw with these settings shows: 1 is the newest.
  static size_t reachOf(const gmAfterImageSettings& settings);
  /// The age that a draw gives the sample `gaps` frame gaps back.
  static size_t ageOf(const gmAfterImageSettings& settings, int64_t gaps);

  static void drawSample(const Sample& sample);

  const Palette& recolour(const gmAfterImageSettings& settings, const Palette& input);
  /// Makes the ring this long, keeping the newest samples.
  void resize(size_t length);

  /// The slots written since the last reset, of `length_`.
  std::vector<Sample> ring_;
  size_t length_ = 0;
  size_t next_ = 0;
  int64_t frameCount_ = 0;
  std::unique_ptr<Recolouring> last_;
};
