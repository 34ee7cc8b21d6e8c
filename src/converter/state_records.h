#pragma once

#include <span>

#include "converter/image_builder.h"
#include "converter/token.h"

namespace drunvik {

/// The second pass over a state file: emits the records for the sequence that `StateClassifier`
/// made. A line that does not compile is reported and dropped. False if a controller comes before
/// the first statedef, or if the image cannot hold the result.
bool emitStateRecords(std::span<const sToken> stateTokens, ImageBuilder& image);

}  // namespace drunvik
