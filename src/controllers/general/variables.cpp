// The controllers that write a character's variables. No index reaches outside an array.

#include <algorithm>
#include <cstdint>

#include "chara/chara.h"
#include "controllers/handlers.h"
#include "platform/console.h"
#include "platform/numbers.h"
#include "platform/random.h"

namespace {

constexpr int kDefaultRandomMax = 1000;

/// One of a character's arrays, and the kind of number that belongs in it.
struct Bank {
  gmChara::Variables gmChara::*slots;
  vxParamKind kind;
};

constexpr Bank kVar{&gmChara::var, vxPARAM_INT};
constexpr Bank kFVar{&gmChara::fVar, vxPARAM_FLOAT};
constexpr Bank kSysVar{&gmChara::sysVar, vxPARAM_INT};

/// A line such as `var(3) = 5` arrives as a parameter of two components, the index and the value.
struct IndexedLine {
  Param key;
  Bank bank;
};

constexpr IndexedLine kIndexedLines[] = {
    {Param::SysVar, kSysVar}, {Param::Var, kVar}, {Param::FVar, kFVar}};

enum class Write { Set, Add };

void store(gmChara& chara, Bank bank, int index, vxParam value, Write write) {
  if (!isIndexOf(index, gmChara::kVarCount)) return;
  vxParam& slot = (chara.*bank.slots)[index];
  if (bank.kind == vxPARAM_INT) {
    slot = vxParam(write == Write::Add ? wrapAdd(slot.toInt(), value.toInt()) : value.toInt());
  } else {
    slot = vxParam(write == Write::Add ? slot.toFloat() + value.toFloat() : value.toFloat());
  }
}

int writeVariables(gmChara* chara, const vxParams& params, Write write) {
  if (!chara) return kContinue;

  // `v` chooses the bank and `fv` only the index, so the two together write an integer variable.
  int index = 0;
  if (params.read(Param::V, index) && !isIndexOf(index, kScriptVarCount)) return kStopState;
  if (params.read(Param::FV, index) && !isIndexOf(index, kScriptFVarCount)) return kStopState;
  if (const auto value = params.values(Param::Value); !value.empty()) {
    store(*chara, params.has(Param::V) ? kVar : kFVar, index, value.front(), write);
  }

  for (const auto& [key, bank] : kIndexedLines) {
    const auto line = params.values(key);
    if (line.size() >= 2) store(*chara, bank, line[0].toInt(), line[1], write);
  }
  return kContinue;
}

/// The value is stored as it was evaluated, whatever kind of number belongs in the slots.
void fillRange(gmChara::Variables& slots, int defaultCount, vxParam value, const vxParams& params) {
  const int first = std::max(params.valueOr(Param::First, 0), 0);
  const int last = std::min(params.valueOr(Param::Last, defaultCount - 1), gmChara::kVarCount - 1);
  for (int index = first; index <= last; ++index) slots[index] = value;
}

}  // namespace

int ctrlVarSet(vxEnv* env) { return writeVariables(env->getSelf(), env->params, Write::Set); }

int ctrlVarAdd(vxEnv* env) { return writeVariables(env->getSelf(), env->params, Write::Add); }

int ctrlParentVarSet(vxEnv* env) {
  return writeVariables(env->getSelf()->getParent(), env->params, Write::Set);
}

int ctrlParentVarAdd(vxEnv* env) {
  return writeVariables(env->getSelf()->getParent(), env->params, Write::Add);
}

int ctrlVarRangeSet(vxEnv* env) {
  gmChara& self = *env->getSelf();
  const vxParams& params = env->params;
  if (params.has(Param::Value)) {
    fillRange(self.var, kScriptVarCount, params.values(Param::Value).front(), params);
  } else if (params.has(Param::FValue)) {
    fillRange(self.fVar, kScriptFVarCount, params.values(Param::FValue).front(), params);
  } else {
    console::print("valueまたはfvalueがない\n");
  }
  return kContinue;
}

int ctrlVarRandom(vxEnv* env) {
  const vxParams& params = env->params;
  const int index = params.valueOr(Param::V, 0);
  int low = 0;
  int high = kDefaultRandomMax;
  if (params.values(Param::Range).size() == 1) {
    params.read(Param::Range, high);
  } else {
    params.read(Param::Range, low, high);
  }

  // The generator advances even if nothing is stored.
  const int draw = nextRandom();
  if (low > high) console::print("VarRandom : range指定に間違いがあります。");
  if (!isIndexOf(index, gmChara::kVarCount)) {
    console::print("VarRandom : vの値が範囲外 %d\n", index);
  } else if (low <= high) {
    const int64_t width = int64_t{high} - low + 1;
    env->getSelf()->var[index] = vxParam(static_cast<int>(low + draw % width));
  }
  return kContinue;
}
