#pragma once

#include <array>

#include "script/code.h"
#include "script/value.h"
#include "scriptimage/constants.h"

/// A character's constants, evaluated once at load. Until then every slot is undefined; afterwards
/// each holds its key's type, and zero where the constants file gave no value.
class vxConstants {
 public:
  /// Reads the constant records. False, with nothing changed, when they are cut short.
  bool load(vxWordReader& reader);

  /// Undefined for a number that is no slot.
  vxParam getRaw(ConstantSlot slot) const {
    const auto index = static_cast<uint32_t>(slot);
    return index < slots_.size() ? slots_[index] : vxParam();
  }
  float getFloat(ConstantSlot slot) const { return getRaw(slot).toFloat(); }
  int getInt(ConstantSlot slot) const { return getRaw(slot).toInt(); }

 private:
  std::array<vxParam, kConstantSlotCount> slots_;
};
