#pragma once

#include "converter/image_builder.h"
#include "platform/path.h"

namespace drunvik {

/// Emits the image's constant section from the [Data], [Size], [Velocity] and [Movement] sections
/// of a file, which all take the same keys. The first bad line fails the file.
bool convertConstants(const Path& path, ImageBuilder& image);

}  // namespace drunvik
