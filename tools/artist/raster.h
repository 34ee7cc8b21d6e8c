#pragma once

#include <optional>

#include "artist/drawing.h"
#include "pack/indexed_image.h"

namespace artist {

/// A rectangle of pixels. The right and bottom edges lie just outside it.
struct Box {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
};

/// An image and where it lies in its drawing.
struct Picture {
  Box box;
  pack::IndexedImage image;
};

/// Paints the part of a drawing inside `crop`, or all of it.
Picture rasterize(const Drawing& drawing, std::optional<Box> crop);

}  // namespace artist
