#pragma once

#include "artist/source.h"
#include "pack/palette.h"

namespace artist {

/// A run of palette entries from dark to light. Tone 0 is the colour of outlines.
struct Ramp {
  int first = 0;
  int tones = 1;

  bool operator==(const Ramp&) const = default;
};

/// The 256 colours of one archive, made of the source's `ramp` statements. The ramps are laid out
/// from the top of the palette downwards, which is also how a font finds its colour banks. Entry 0
/// is transparent and goes by the name `clear`.
class Palette {
 public:
  explicit Palette(const Source& source);

  /// Recolours the ramps that the lines of a `costume` statement name.
  void dress(const Statement& costume);

  Ramp ramp(const std::string& name, const Statement& user) const;
  const pack::Palette& colours() const { return colours_; }

 private:
  void blend(Ramp ramp, const Statement& stops);

  pack::Palette colours_{};
  std::map<std::string, Ramp> ramps_{{"clear", Ramp{}}};
};

}  // namespace artist
