#include <array>

#include "script/env.h"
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

/// One instruction, with `env->ip` just past its opcode. False aborts the line.
template <vxOpcode Opcode, auto Op>
bool execute(vxEnv* env) {
  constexpr int kOperandWords = kOpcodes[Opcode].operandWords;
  if (kOperandWords > 0 && env->lineEnd - env->ip < kOperandWords) return false;
  const bool goOn = callOp<Op>(env, Op);
  // A redirection lasts for one trigger, even if that trigger reads no character.
  if (isTrigger(Opcode)) env->clearRedirect();
  return goOn;
}

constexpr std::array vxFuncTable = {
#define VX_ENTRY(NAME, Name, operandWords) &execute<vxFUNC_##NAME, op##Name>,
    VX_OPCODES(VX_ENTRY)
#undef VX_ENTRY
};

}  // namespace

bool vxEnv::runCodeBlock(const vxCodeLine& line) {
  depth = 0;
  ip = line.code.data();
  lineEnd = ip + line.code.size();
  while (ip != lineEnd) {
    const uint16_t opcode = *ip++;
    if (opcode >= vxFuncTable.size() || !vxFuncTable[opcode](this)) return false;
  }
  return !line.damaged;
}
