#pragma once

#include <vector>

#include "artist/geometry.h"
#include "artist/palette.h"

namespace artist {

/// How a mark chooses the tone of each of its pixels.
enum class Shading {
  /// As a rounded body under a light from the upper right.
  Lit,
  /// From `Mark::fromTone` at the top to `Mark::toTone` at the bottom, dithered.
  Fade,
  /// From `Mark::fromTone` at the edge to `Mark::toTone` at the depth `Mark::roundness`, dithered.
  Glow,
};

/// One shape with its paint.
struct Mark {
  Shape shape;
  Ramp ramp;
  Shading shading = Shading::Lit;
  /// Tones below 0 are left unpainted, so that a fade or a glow can thin out.
  double fromTone = 0;
  double toTone = 0;
  /// How far, in pixels, the edge of a filled shape curves inwards.
  double roundness = 0;
  /// Tones added to every pixel.
  double shift = 0;
  /// The strength, in tones, of streaks that run along the rows.
  double grain = 0;
  /// The mark only recolours what its layer already covers and, if lit, keeps the light there.
  bool decal = false;
};

/// Marks that form one body, with one outline and one shadow on the layers behind it.
struct Layer {
  std::vector<Mark> marks;
  bool outlined = false;
  /// The length of the shadow in pixels.
  int shadow = 0;
  /// Tones added to every lit mark.
  double shift = 0;
};

/// Layers from back to front.
using Drawing = std::vector<Layer>;

}  // namespace artist
