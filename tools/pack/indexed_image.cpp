/*
 * Builds and paints images through `set`, whose bounds check does the clipping for the other
 * painters.
 */
#include "pack/indexed_image.h"

namespace pack {

IndexedImage::IndexedImage(int width, int height, uint8_t fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width * height), fill) {}

IndexedImage IndexedImage::fromRows(const std::vector<std::vector<uint8_t>>& rows) {
  if (rows.empty()) return {};
  // The first row fixes the width. Longer rows are cut by `set`, and shorter ones keep the fill of
  // 0.
  IndexedImage image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  int y = 0;
  for (const auto& row : rows) {
    int x = 0;
    for (const uint8_t index : row) image.set(x++, y, index);
    ++y;
  }
  return image;
}

void IndexedImage::set(int x, int y, uint8_t index) {
  if (contains(x, y)) pixels_[offsetOf(x, y)] = index;
}

void IndexedImage::fillRect(int x, int y, int width, int height, uint8_t index) {
  for (int row = y; row < y + height; ++row) {
    for (int column = x; column < x + width; ++column) set(column, row, index);
  }
}

}  // namespace pack
