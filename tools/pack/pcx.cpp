/*
 * Writes an image as a padded header, run-length encoded rows and a trailing palette. Rows are
 * encoded separately, so a run never crosses from one row to the next.
 */
#include "pack/pcx.h"

#include "platform/byte_writer.h"

namespace pack {
namespace {

constexpr int kSignature = 10;
constexpr int kVersion = 5;
constexpr int kRunLengthEncoding = 1;
constexpr int kBitsPerPixel = 8;
constexpr int kPlaneCount = 1;
constexpr int kColourPalette = 1;
constexpr size_t kPlaneCountOffset = 65;
constexpr size_t kHeaderSize = 128;

constexpr int kRunMarker = 0xC0;
constexpr int kLongestRun = 0x3F;
constexpr int kPaletteMarker = 12;

/// Stored rows have an even number of bytes.
int rowLength(const IndexedImage& image) { return image.width() + image.width() % 2; }

void writeHeader(std::string& out, const IndexedImage& image) {
  appendU8(out, kSignature);
  appendU8(out, kVersion);
  appendU8(out, kRunLengthEncoding);
  appendU8(out, kBitsPerPixel);
  // The edges are inclusive, hence the width and height less one.
  for (const int edge : {0, 0, image.width() - 1, image.height() - 1}) appendU16(out, edge);
  out.resize(kPlaneCountOffset);
  appendU8(out, kPlaneCount);
  appendU16(out, rowLength(image));
  appendU16(out, kColourPalette);
  out.resize(kHeaderSize);
}

// In a row of odd width, the last byte lies outside the image, where `at` gives 0. Five pixels of
// index 7 start with 0xC5, 7, and a lone 0xC8 becomes 0xC1, 0xC8. A run of 100 splits into 63 and
// 37, because the count has only six bits beside the marker.
void writeRow(std::string& out, const IndexedImage& image, int y) {
  const int length = rowLength(image);
  for (int x = 0; x < length;) {
    const uint8_t index = image.at(x, y);
    int run = 1;
    while (run < kLongestRun && x + run < length && image.at(x + run, y) == index) ++run;
    // A lone index that looks like a run marker has to be written as a run of one.
    if (run > 1 || index >= kRunMarker) appendU8(out, kRunMarker | run);
    appendU8(out, index);
    x += run;
  }
}

}  // namespace

std::string encodePcx(const IndexedImage& image, const Palette& palette) {
  std::string out;
  writeHeader(out, image);
  for (int y = 0; y < image.height(); ++y) writeRow(out, image, y);
  appendU8(out, kPaletteMarker);
  for (const Colour& colour : palette) appendColour(out, colour);
  return out;
}

}  // namespace pack
