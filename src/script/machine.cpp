#include "script/machine.h"

#include "script/ops/adapter.h"
#include "script/ops/animation.h"
#include "script/ops/arithmetic.h"
#include "script/ops/character.h"
#include "script/ops/fight.h"
#include "script/ops/hit_vars.h"
#include "script/ops/hits.h"
#include "script/ops/literals.h"
#include "script/ops/math.h"
#include "script/ops/names.h"
#include "script/ops/position.h"
#include "script/ops/projectiles.h"
#include "script/ops/redirections.h"
#include "script/ops/variables.h"
#include "scriptimage/opcodes.h"

namespace {

constexpr bool isTrigger(vxOpcode opcode) {
  return opcode >= vxFUNC_ABS && opcode <= vxFUNC_ANIMELEM_NOTEQ;
}

/// One instruction, whose opcode has been fetched. False aborts the line.
template <vxOpcode Opcode, auto Op>
bool execute(vxMachine& machine) {
  constexpr int kOperandWords = kOpcodes[Opcode].operandWords;
  if (kOperandWords > 0 && !machine.hasWords(kOperandWords)) return false;
  const bool goOn = callOp<Op, kOperandWords>(machine, Op);
  // A redirection lasts for one trigger, even if that trigger reads no character.
  if (isTrigger(Opcode)) machine.env.clearRedirect();
  return goOn;
}

bool step(vxMachine& machine) {
  switch (machine.fetch()) {
#define VX_ENTRY(NAME, Name, operandWords) \
  case vxFUNC_##NAME: return execute<vxFUNC_##NAME, op##Name>(machine);
    VX_OPCODES(VX_ENTRY)
#undef VX_ENTRY
  }
  return false;
}

}  // namespace

// One op that is called, not inlined, would push the machine out of the registers for all of them.
// Under the sanitizers speed is moot, and a function this size takes GCC most of a minute.
#ifndef __SANITIZE_ADDRESS__
[[gnu::flatten]]
#endif
bool vxEnv::runCodeBlock(const vxCodeLine& line) {
  const bool selfIsAlive = getCurrentFight() && gmGameTaskGame::isAlive(self);
  vxMachine machine(*this, line, selfIsAlive ? self : nullptr);
  bool running = !line.damaged;
  while (running && !machine.atEnd()) running = step(machine);
  depth = machine.depth();
  return running;
}
