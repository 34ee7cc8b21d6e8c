#include "script/machine.h"

#include <iterator>
#include <type_traits>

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
  const bool goOn = callOp<Op, kOpcodes[Opcode].operandWords>(machine, Op);
  // A redirection lasts for one trigger, even if that trigger reads no character.
  if (isTrigger(Opcode)) machine.env.clearRedirect();
  return goOn;
}

/// A binary operator whose right operand is a literal that the code pushed just before it. The push
/// fails on a full stack, and the operator finds no left operand on an empty one.
template <vxOpcode Opcode, auto Op>
bool executeWithLiteral(vxMachine& machine) {
  static_assert(takesLiteral(Opcode));
  static_assert(std::is_same_v<decltype(Op), vxParam (*)(vxParam, vxParam)>);
  const vxParam literal(static_cast<int>(static_cast<int16_t>(machine.fetch())));
  if (machine.isFull() || !machine.pop(1)) return false;
  machine.pushOverPopped(Op(*machine.popped(), literal));
  return true;
}

}  // namespace

// The operators that have a form with a literal: two runs of opcodes, which the unary ones divide.
// clang-format off
#define VX_ARITHMETIC_WITH_LITERAL(ENTRY) \
  ENTRY(ADD, Add) ENTRY(SUB, Sub) ENTRY(MUL, Mul) ENTRY(DIV, Div) ENTRY(MOD, Mod) ENTRY(POW, Pow)
#define VX_RELATIONS_WITH_LITERAL(ENTRY)                                                    \
  ENTRY(EQ, Eq) ENTRY(NOTEQ, NotEq) ENTRY(LT, Lt) ENTRY(GT, Gt) ENTRY(LTEQ, LtEq)          \
  ENTRY(GTEQ, GtEq) ENTRY(LAND, LogicalAnd) ENTRY(LOR, LogicalOr) ENTRY(LXOR, LogicalXor) \
  ENTRY(AAND, BitAnd) ENTRY(AOR, BitOr) ENTRY(AXOR, BitXor)
// clang-format on
static_assert(vxFUNC_POW + 1 == vxFUNC_LNOT && vxFUNC_MINUS + 1 == vxFUNC_EQ);

// Each instruction ends in a jump of its own to the next one, so that the processor can predict it
// from the instruction it follows.
//
// One op that is called, not inlined, would push the machine out of the registers for all of them.
// Under the sanitizers speed is moot, and a function this size takes GCC most of a minute.
#ifndef __SANITIZE_ADDRESS__
[[gnu::flatten]]
#endif
bool vxEnv::runCodeBlock(const vxCodeLine& line) {
  // clang-format off
  // The code was checked when it loaded, so every word fetched here has its entry.
  static const void* const kTargets[] = {
#define VX_ENTRY(NAME, Name, operandWords) __extension__ &&op_##NAME,
    VX_OPCODES(VX_ENTRY)
#undef VX_ENTRY
    __extension__ &&lineEnd,
    __extension__ &&lineAbort,
#define VX_ENTRY(NAME, Name) __extension__ &&literal_##NAME,
    VX_ARITHMETIC_WITH_LITERAL(VX_ENTRY)
    // The unary operators have no form with a literal.
    __extension__ &&lineAbort, __extension__ &&lineAbort, __extension__ &&lineAbort,
    VX_RELATIONS_WITH_LITERAL(VX_ENTRY)
#undef VX_ENTRY
  };
  static_assert(std::size(kTargets) == vxWITH_LITERAL + kWithLiteralCount);
  // clang-format on

  const bool selfIsAlive = getCurrentFight() && gmGameTaskGame::isAlive(self);
  vxMachine machine(*this, line, selfIsAlive ? self : nullptr);
  bool ranToEnd = false;

  // clang-format off
#define VX_NEXT __extension__({ goto *kTargets[machine.fetch()]; })
  VX_NEXT;
#define VX_ENTRY(NAME, Name, operandWords)                              \
  op_##NAME:                                                            \
    if (!execute<vxFUNC_##NAME, op##Name>(machine)) goto lineAbort;     \
    VX_NEXT;
  VX_OPCODES(VX_ENTRY)
#undef VX_ENTRY
#define VX_ENTRY(NAME, Name)                                                        \
  literal_##NAME:                                                                   \
    if (!executeWithLiteral<vxFUNC_##NAME, op##Name>(machine)) goto lineAbort;      \
    VX_NEXT;
  VX_ARITHMETIC_WITH_LITERAL(VX_ENTRY)
  VX_RELATIONS_WITH_LITERAL(VX_ENTRY)
#undef VX_ENTRY
#undef VX_NEXT
  // clang-format on

lineEnd:
  ranToEnd = true;
lineAbort:
  depth = machine.depth();
  return ranToEnd;
}
