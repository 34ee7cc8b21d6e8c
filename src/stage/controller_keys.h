#pragma once

#include <span>
#include <string>
#include <string_view>

#include "stage/background_controller.h"

// Each takes one "key = values" line with at least one value. Unknown keys are ignored.

/// A line of a [BGCtrlDef] section.
void readGroupKey(gmBGCtrlDef& group, std::string_view key, std::span<const std::string> values);

/// A line of a [BGCtrl] section. "value" means what the "type" before it says.
void readControllerKey(gmBGCtrl& controller, std::string_view key,
                       std::span<const std::string> values);
