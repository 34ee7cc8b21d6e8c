#pragma once

#include "artist/drawing.h"
#include "artist/source.h"

namespace artist {

/// Works out the drawing of a `sprite` statement: the group that its second word names, if it has
/// one, and then its own body. Groups are expanded, figures posed and all shapes placed.
Drawing compose(const Statement& sprite, const Source& source, const Palette& palette);

}  // namespace artist
