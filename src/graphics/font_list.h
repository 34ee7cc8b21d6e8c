#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphics/font.h"

/// The fonts that a [Files] section names, numbered from 1 as they were found, whatever their keys.
using FontList = std::vector<std::unique_ptr<gmFnt>>;

/// The keys run from "font1" to this number.
constexpr int kLastFontKey = 19;

inline std::string fontKey(int number) { return "font" + std::to_string(number); }

/// Null for a number without a font.
inline gmFnt* fontNumbered(const FontList& fonts, int number) {
  return number >= 1 && number <= std::ssize(fonts) ? fonts[number - 1].get() : nullptr;
}
