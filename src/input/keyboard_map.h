/*
 * Ties SDL key symbols to the key bits that they set while held.
 */
#pragma once

#include <SDL_keysym.h>

#include "input/key_bits.h"

struct KeyBinding {
  SDLKey symbol;
  KeyBits bit;
};

/* Each symbol also serves as an index into SDL's key state array, so it has to be an `SDLKey`, not
   a scancode. */
inline constexpr KeyBinding kKeyboardMap[] = {
    {SDLK_UP, kKeyUp},      {SDLK_DOWN, kKeyDown}, {SDLK_LEFT, kKeyLeft}, {SDLK_RIGHT, kKeyRight},
    {SDLK_z, kKeyA},        {SDLK_x, kKeyB},       {SDLK_c, kKeyC},       {SDLK_a, kKeyX},
    {SDLK_s, kKeyY},        {SDLK_d, kKeyZ},       {SDLK_w, kKeyStart},   {SDLK_q, kKeyCapture},
    {SDLK_ESCAPE, kKeyEsc},
};
