#pragma once

#include <vector>

#include "artist/geometry.h"
#include "artist/source.h"

namespace artist {

/// The shapes, in its own coordinates, of a `line`, `poly`, `blob`, `box`, `oval` or `text`
/// statement. Its first word is the ramp and the others give the geometry.
std::vector<Shape> shapesOf(const Statement& statement, const Source& source);

}  // namespace artist
