#pragma once

#include <string>

#include "pack/indexed_image.h"
#include "pack/palette.h"

namespace pack {

/// A run-length encoded 256-colour PCX file, the image format inside sprite archives and fonts.
std::string encodePcx(const IndexedImage& image, const Palette& palette);

}  // namespace pack
