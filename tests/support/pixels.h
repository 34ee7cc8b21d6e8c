#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "graphics/sdl_handles.h"

/// The screen's pixel at (x, y).
uint16_t pixelAt(int x, int y);

/// All the screen's pixels, row after row.
std::vector<uint16_t> screenPixels();

/// The screen pixel for a colour.
uint16_t rgb(int red, int green, int blue);

/// An 8-bit image. Its palette gives every index its own screen pixel, and index 0 is not
/// black.
SurfacePtr makeImage(int width, int height, const std::function<int(int u, int v)>& texelAt);

/// The screen pixel for an index of `makeImage`'s palette.
uint16_t pixelOfIndex(int index);
