#pragma once

#include <optional>

#include "graphics/blend_mode.h"
#include "script/params.h"
#include "scriptimage/value_codes.h"

/// What a script's `trans` word stands for. The factors are 0 to 255.
struct TransBlend {
  BlendMode mode = BLEND_COPY;
  int source = 0;
  int dest = 0;
};

/// None for `Default` and for unknown codes. `AddAlpha` alone consults `params`: it takes its
/// factors from an `alpha` that gives both.
std::optional<TransBlend> findTransBlend(TransCode code, const vxParams& params);
