/*
 * Fills controllers and their groups from keys whose values are already split. `readGroupKey` and
 * `readControllerKey` match the key and store what it holds; callers must pass at least one value,
 * since the first is read without a check. A key that matches nothing changes nothing. A
 * controller's type has to be read before its "value", because the type decides which fields that
 * key fills.
 */
#include "stage/controller_keys.h"

#include <utility>

#include "platform/ascii.h"
#include "platform/numbers.h"

namespace {

using Values = std::span<const std::string>;

constexpr std::pair<std::string_view, BGCtrlType> kTypeNames[] = {
    {"Visible", BGCtrlType::Visible}, {"Enabled", BGCtrlType::Enabled},
    {"VelSet", BGCtrlType::VelSet},   {"VelAdd", BGCtrlType::VelAdd},
    {"PosSet", BGCtrlType::PosSet},   {"PosAdd", BGCtrlType::PosAdd},
    {"Anim", BGCtrlType::Anim},       {"SinX", BGCtrlType::SinX},
    {"SinY", BGCtrlType::SinY},
};

BGCtrlType typeNamed(std::string_view name) {
  for (const auto& [typeName, type] : kTypeNames) {
    if (equalsIgnoringCase(name, typeName)) return type;
  }
  // A controller with an unknown type still counts its ticks but changes no element.
  return BGCtrlType::None;
}

int intAt(Values values, size_t index, int fallback) {
  return index < values.size() ? parseInt(values[index]) : fallback;
}

// A sine without a phase gets 0, and so does one without a period, which leaves its swing without
// effect.
float floatAt(Values values, size_t index) {
  return index < values.size() ? parseFloat(values[index]) : 0;
}

/// The slots after the last value keep their ids.
void readIds(BGCtrlIds& ids, Values values) {
  // With "3, 5" only the first two slots change. Values past the sixteenth are ignored.
  for (size_t slot = 0; slot < ids.size(); ++slot) ids[slot] = intAt(values, slot, ids[slot]);
}

void readValue(gmBGCtrl& controller, Values values) {
  switch (controller.type) {
    case BGCtrlType::Visible:
    case BGCtrlType::Enabled:
    case BGCtrlType::Anim: controller.value = parseInt(values[0]); break;
    case BGCtrlType::SinX:
    case BGCtrlType::SinY:
      controller.sinAmplitude = floatAt(values, 0);
      controller.sinPeriod = floatAt(values, 1);
      controller.sinPhase = floatAt(values, 2);
      break;
    // The velocity and position types take their numbers from "x" and "y", so "value" leaves them
    // as they are.
    default: break;
  }
}

}  // namespace

void readGroupKey(gmBGCtrlDef& group, std::string_view key, Values values) {
  if (startsWithIgnoringCase(key, "looptime")) group.loopTime = parseInt(values[0]);
  if (startsWithIgnoringCase(key, "ctrlid")) readIds(group.ctrlIds, values);
}

void readControllerKey(gmBGCtrl& controller, std::string_view key, Values values) {
  if (startsWithIgnoringCase(key, "type")) {
    controller.type = typeNamed(values[0]);
  } else if (equalsIgnoringCase(key, "time")) {
    const int start = parseInt(values[0]);
    // "10" alone covers just tick 10 and does not loop; "10, 20, 60" covers ticks 10 to 20 of each
    // 60.
    controller.setTime(start, intAt(values, 1, start), intAt(values, 2, -1));
  } else if (startsWithIgnoringCase(key, "ctrlid")) {
    readIds(controller.ctrlIds, values);
  } else if (equalsIgnoringCase(key, "x")) {
    controller.x = parseFloat(values[0]);
  } else if (equalsIgnoringCase(key, "y")) {
    controller.y = parseFloat(values[0]);
  } else if (equalsIgnoringCase(key, "value")) {
    readValue(controller, values);
  }
}
