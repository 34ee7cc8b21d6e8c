/*
 * Works out a frame's held, changed, pressed and released keys from the device's bits, and mirrors
 * key words by facing.
 */
#include "input/key.h"

#include <utility>

namespace {

constexpr std::pair<KeyBits, KeyBits> kMirrorImages[] = {
    {kKeyLeft, kKeyRight}, {kDirB, kDirF}, {kDirUB, kDirUF}, {kDirDB, kDirDF}};

}  // namespace

void sKey::update(KeyBits bits) {
  prev = cur;
  cur = bits | directionOf(bits) | kKeyAlways;
  // `kKeyAlways` is in both words, so the XOR clears it and it has to be put back.
  changed = (prev ^ cur) | kKeyAlways;
  pressed = changed & cur;
  released = (changed & ~cur) | kKeyAlways;
}

KeyBits sKey::applyFacing(KeyBits word) const {
  if (facing != -1) return word;
  for (const auto& [left, right] : kMirrorImages) {
    // With both or neither bit set a swap changes nothing; with exactly one set, the XOR moves it
    // to the other side.
    if (((word & left) != 0) != ((word & right) != 0)) word ^= left | right;
  }
  return word;
}
