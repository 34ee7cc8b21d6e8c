#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pack {

/// A picture whose pixels are palette indices. The engine treats index 0 as transparent.
class IndexedImage {
 public:
  IndexedImage() = default;
  IndexedImage(int width, int height, uint8_t fill = 0);

  /// Builds an image from its rows, top first. Rows shorter than the first are padded with 0.
  static IndexedImage fromRows(const std::vector<std::vector<uint8_t>>& rows);

  int width() const { return width_; }
  int height() const { return height_; }
  bool contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

  /// The index at a point; 0 outside the image.
  uint8_t at(int x, int y) const { return contains(x, y) ? pixels_[offsetOf(x, y)] : 0; }

  /// Both painters ignore whatever lies outside the image.
  void set(int x, int y, uint8_t index);
  void fillRect(int x, int y, int width, int height, uint8_t index);

  bool operator==(const IndexedImage&) const = default;

 private:
  size_t offsetOf(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }

  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
};

}  // namespace pack
