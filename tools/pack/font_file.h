#pragma once

#include <string>
#include <string_view>

#include "pack/indexed_image.h"
#include "pack/palette.h"

namespace pack {

/// A font file. `glyphs` is one row of glyph cells; `text` holds the [Def] and [Map] sections:
///
///     [Def]
///     Size = 6,8
///     Type = Variable
///     [Map]
///     A 0 5
///     0x3B 6 2
std::string encodeFont(const IndexedImage& glyphs, const Palette& palette, std::string_view text);

}  // namespace pack
