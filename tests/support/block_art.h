#pragma once

#include <SDL.h>

#include "pack/sprite_file.h"

/// The palette whose indices are drawn as `pixelOfIndex` says.
pack::Palette rigPalette();

/// A solid sprite that covers `box`, which is measured from its axis.
pack::Sprite block(int group, int number, SDL_Rect box, int colour);
