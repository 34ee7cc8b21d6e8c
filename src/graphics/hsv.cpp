/*
 * Converts colours between RGB and HSV in unrounded floats, both ways measuring the hue in
 * 60-degree sectors and settling greys, which have no hue, before working out a sector.
 */
#include "graphics/hsv.h"

#include <cmath>

#include "platform/numbers.h"

namespace {

constexpr float kFull = 255;
constexpr float kCircle = 360;
constexpr float kSectorCount = 6;
constexpr float kSector = kCircle / kSectorCount;

// Multiplying by these rounds differently from dividing, and afterimage colours show it.
constexpr float kPerFull = 1 / kFull;
constexpr float kPerCircle = 1 / kCircle;

// The `max` terms cancel, leaving the difference of the other two channels, scaled to 60 degrees
// either side of the strongest one's hue: 0, 120 or 240. `delta` must not be zero.
float hueOf(const sVECTOR& rgb, float max, float delta) {
  const float red = max - rgb.x * kSector / delta;
  const float green = max - rgb.y * kSector / delta;
  const float blue = max - rgb.w * kSector / delta;
  if (rgb.x == max) return blue - green;
  if (rgb.y == max) return red + 2 * kSector - blue;
  return green + 4 * kSector - red;
}

}  // namespace

sVECTOR rgbToHsv(const sVECTOR& rgb) {
  const float max = vecMaxComponent(rgb);
  const float delta = max - vecMinComponent(rgb);
  const float saturation = delta != 0 ? delta * kFull / max : 0;
  if (saturation == 0) return {0, 0, max};
  const float hue = hueOf(rgb, max, delta);
  // Only a red maximum with more blue than green gives a negative hue: (255, 0, 255) gives -60,
  // which becomes 300.
  return {hue < 0 ? hue + kCircle : hue, saturation, max};
}

sVECTOR hsvToRgb(const sVECTOR& hsv) {
  const float saturation = hsv.y;
  const float value = hsv.w;
  if (saturation == 0) return {value, value, value};

  const float scaledHue = kSectorCount * hsv.x;
  const float intoSector = std::fmod(scaledHue, kCircle);
  const auto dimmedBy = [value](float amount) { return (kFull - amount) * value * kPerFull; };
  const float lowest = dimmedBy(saturation);
  const float falling = dimmedBy(saturation * intoSector * kPerCircle);
  const float rising = dimmedBy(saturation * (kCircle - intoSector) * kPerCircle);
  // Hue 90 scales to 540, which is sector 1 and 180 of 360 into it; full saturation and value then
  // give about (127.5, 255, 0).
  switch (truncToInt(scaledHue * kPerCircle)) {
    case 0: return {value, rising, lowest};
    case 1: return {falling, value, lowest};
    case 2: return {lowest, value, rising};
    case 3: return {lowest, falling, value};
    case 4: return {rising, lowest, value};
    default: return {value, lowest, falling};
  }
}
