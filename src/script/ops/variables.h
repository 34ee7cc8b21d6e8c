#pragma once

#include "chara/chara.h"
#include "platform/numbers.h"
#include "script/machine.h"
#include "script/value.h"

/// A variable is read as it was stored, whatever its kind.
template <gmChara::Variables gmChara::*Variables, int Count>
vxParam readVariable(const gmChara& chara, int index) {
  return isIndexOf(index, Count) ? (chara.*Variables)[static_cast<size_t>(index)] : vxParam();
}

/// `var(index) := value` stores the value as a `T` and leaves it on the stack as it was. It always
/// writes the running character, and leaves a pending redirection alone. A bad index aborts the
/// line; an undefined value is not stored.
template <typename T, gmChara::Variables gmChara::*Variables, int Count>
bool assignVariable(vxMachine& machine) {
  if (!machine.pop(2)) return false;
  const vxParam index = machine.popped()[0];
  const vxParam value = machine.popped()[1];
  if (!index.isDefined()) return false;
  if (value.isDefined()) {
    gmChara* self = machine.env.getSelf();
    if (!self || !isIndexOf(index.toInt(), Count)) return false;
    (self->*Variables)[static_cast<size_t>(index.toInt())] = vxParam(value.as<T>());
  }
  return machine.push(value);
}

inline constexpr auto opVar = readVariable<&gmChara::var, kScriptVarCount>;
inline constexpr auto opFVar = readVariable<&gmChara::fVar, kScriptFVarCount>;
inline constexpr auto opSysVar = readVariable<&gmChara::sysVar, gmChara::kVarCount>;
inline constexpr auto opSysFVar = readVariable<&gmChara::sysFVar, gmChara::kVarCount>;
inline constexpr auto opVarAssign = assignVariable<int, &gmChara::var, kScriptVarCount>;
inline constexpr auto opFVarAssign = assignVariable<float, &gmChara::fVar, kScriptFVarCount>;
