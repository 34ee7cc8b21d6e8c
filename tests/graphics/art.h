#pragma once

#include <algorithm>
#include <string>

#include "graphics/screen.h"
#include "pack/sprite_file.h"
#include "platform/byte_writer.h"
#include "support/pixels.h"

// Small images whose texels are letters, so that a test can say what the screen shows.

/// A palette that gives each index a screen pixel of its own.
inline pack::Palette letterPalette() {
  pack::Palette palette;
  for (int index = 0; index < 256; ++index) {
    palette[index] = {static_cast<uint8_t>(index & 0xF0), static_cast<uint8_t>(index << 4), 255};
  }
  return palette;
}

/// Rows end at a slash, and a dot is index 0.
inline pack::IndexedImage letterImage(std::string_view rows) {
  std::vector<std::vector<uint8_t>> texels(1);
  for (const char c : rows) {
    if (c == '/') {
      texels.emplace_back();
    } else {
      texels.back().push_back(c == '.' ? 0 : c);
    }
  }
  return pack::IndexedImage::fromRows(texels);
}

inline pack::Sprite letterSprite(int group, int number, std::string_view rows) {
  return {.group = group, .number = number, .image = letterImage(rows), .palette = letterPalette()};
}

/// The letter of a screen pixel: a dot for black.
inline char letterAt(int x, int y) {
  Uint8 red = 0;
  Uint8 green = 0;
  Uint8 blue = 0;
  SDL_GetRGB(pixelAt(x, y), SDL_GetVideoSurface()->format, &red, &green, &blue);
  return blue == 0 ? '.' : static_cast<char>((red & 0xF0) | green >> 4);
}

/// All that has been drawn, as "x,y rows", or nothing. The screen is black again afterwards.
inline std::string takeDrawing() {
  int left = kScreenWidth;
  int top = kScreenHeight;
  int right = -1;
  int bottom = -1;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (pixelAt(x, y) == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x);
      bottom = y;
    }
  }
  std::string drawing;
  for (int y = top; y <= bottom; ++y) {
    drawing += y == top ? std::to_string(left) + "," + std::to_string(top) + " " : "/";
    for (int x = left; x <= right; ++x) drawing += letterAt(x, y);
  }
  clearScreen();
  return drawing;
}

/// `file` with the 32-bit number at `offset` replaced.
inline std::string patched(std::string file, size_t offset, uint32_t value) {
  std::string bytes;
  appendU32(bytes, value);
  return file.replace(offset, bytes.size(), bytes);
}
