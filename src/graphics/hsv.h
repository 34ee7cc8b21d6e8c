#pragma once

#include "core/vector.h"

// An RGB colour has red, green and blue in x, y and w, each 0 to 255. An HSV colour has the hue in
// degrees in x, and the saturation and the value, each 0 to 255, in y and w.

sVECTOR rgbToHsv(const sVECTOR& rgb);
sVECTOR hsvToRgb(const sVECTOR& hsv);
