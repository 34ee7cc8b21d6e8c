#pragma once

#include <cstdint>

/// One bit for each key that a player can hold.
using KeyBits = uint32_t;

// What a device reports. After `sKey::applyFacing`, left means back and right means forward.
constexpr KeyBits kKeyUp = 1U << 0;
constexpr KeyBits kKeyDown = 1U << 1;
constexpr KeyBits kKeyLeft = 1U << 2;
constexpr KeyBits kKeyRight = 1U << 3;
constexpr KeyBits kKeyY = 1U << 4;
constexpr KeyBits kKeyA = 1U << 5;
constexpr KeyBits kKeyX = 1U << 6;
constexpr KeyBits kKeyB = 1U << 7;
constexpr KeyBits kKeyZ = 1U << 8;
constexpr KeyBits kKeyC = 1U << 9;
constexpr KeyBits kKeyStart = 1U << 12;
constexpr KeyBits kKeyCapture = 1U << 13;
constexpr KeyBits kKeyEsc = 1U << 14;

constexpr KeyBits kKeyArrows = kKeyUp | kKeyDown | kKeyLeft | kKeyRight;
constexpr KeyBits kKeyButtons = kKeyA | kKeyB | kKeyC | kKeyX | kKeyY | kKeyZ;

// The eight-way direction that the arrows add up to. At most one of these is held.
constexpr KeyBits kDirU = 1U << 16;
constexpr KeyBits kDirD = 1U << 17;
constexpr KeyBits kDirF = 1U << 18;
constexpr KeyBits kDirB = 1U << 19;
constexpr KeyBits kDirUF = 1U << 20;
constexpr KeyBits kDirUB = 1U << 21;
constexpr KeyBits kDirDF = 1U << 22;
constexpr KeyBits kDirDB = 1U << 23;

constexpr KeyBits kDirections = kDirU | kDirD | kDirF | kDirB | kDirUF | kDirUB | kDirDF | kDirDB;

/// The eight-way direction of the arrows in `bits`. Opposite arrows together give none.
constexpr KeyBits directionOf(KeyBits bits) {
  switch (bits & kKeyArrows) {
    case kKeyUp: return kDirU;
    case kKeyDown: return kDirD;
    case kKeyRight: return kDirF;
    case kKeyLeft: return kDirB;
    case kKeyUp | kKeyRight: return kDirUF;
    case kKeyUp | kKeyLeft: return kDirUB;
    case kKeyDown | kKeyRight: return kDirDF;
    case kKeyDown | kKeyLeft: return kDirDB;
    default: return 0;
  }
}

/// Set in every word of an `sKey`.
constexpr KeyBits kKeyAlways = 1U << 31;
