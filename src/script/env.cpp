/*
 * Resets a character's script context and fills a controller's parameters by running its lines one
 * after another on the shared stack.
 */
#include "script/env.h"

#include "script/string_table.h"

namespace {

// Enough for nearly every state, so that counting does not allocate.
constexpr size_t kReservedCounters = 128;

}  // namespace

vxEnv::vxEnv() { persistCount.reserve(kReservedCounters); }

std::string_view vxEnv::getString(int index) const {
  return strings ? strings->get(static_cast<uint16_t>(index)) : "";
}

void vxEnv::reset() {
  persistCount.clear();
  clearRedirect();
  params.clear();
}

bool vxEnv::evaluateParams(std::span<const vxCodeLine> lines) {
  params.clear();
  for (const vxCodeLine& line : lines) {
    // Each run empties the stack, so a line's values go into `params` before the next one starts.
    if (!runCodeBlock(line)) return false;
    params.set(static_cast<Param>(line.kind), stack.first(depth));
  }
  return true;
}
