#pragma once

#include "platform/path.h"

struct SDL_Surface;

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;
/// Screen-space x is measured from this column.
constexpr int kScreenCentreX = kScreenWidth / 2;

/// Opens the window and makes it the render target.
[[nodiscard]] bool setVideoMode();

SDL_Surface* screenSurface();

void clearScreen();

/// Waits until the frame is due, 1/60 s after the last, and shows it.
void flipScreen();

/// A file that cannot be written is passed over in silence.
void saveScreenBmp(const Path& path);
