#include "script/constants.h"

#include <algorithm>

#include "script/env.h"

namespace {

constexpr size_t kStackSize = 64;

/// Of several records with one key, the first counts.
const vxCodeLine* findRecord(std::span<const vxCodeLine> records, size_t key) {
  const auto record = std::ranges::find_if(
      records, [key](const vxCodeLine& line) { return !line.damaged && line.kind == key; });
  return record == records.end() ? nullptr : &*record;
}

/// Fills the slots of one key. The context has no character, so a trigger reads as zero.
void evaluate(const vxCodeLine* record, ConstantType type, std::span<vxParam> slots) {
  std::array<vxParam, kStackSize> stack;
  vxEnv env;
  env.stack = stack;
  // A record that aborts still gives the values it had pushed by then.
  if (record) env.runCodeBlock(*record);

  for (size_t i = 0; i < slots.size(); ++i) {
    const vxParam value = i < env.depth ? stack[i] : vxParam();
    slots[i] = type == ConstantType::Int ? vxParam(value.toInt()) : vxParam(value.toFloat());
  }
}

}  // namespace

bool vxConstants::load(vxWordReader& reader) {
  const auto records = reader.lines();
  if (!reader.ok()) return false;

  for (size_t index = 0; index < kConstantKeys.size(); ++index) {
    const ConstantKey& key = kConstantKeys[index];
    evaluate(findRecord(records, index), key.type,
             std::span(slots_).subspan(static_cast<size_t>(key.firstSlot),
                                       static_cast<size_t>(key.valueCount)));
  }
  return true;
}
