#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

#include "fight/fight_task.h"
#include "script/machine.h"
#include "script/ops/comparison.h"
#include "script/ops/result.h"

// An op is a plain function, and the types of its parameters say where its arguments come from:
//
//   const gmChara&           the subject: the running character, or the one a redirection names
//   const gmGameTaskGame&    the current fight
//   vxParam                  a value from the stack, of whatever kind
//   int, double, an enum     a value from the stack, converted
//   uint16_t, Comparison     an operand word
//   std::string_view         the text that an operand word indexes
//
// Stack values come in the order they were pushed. The op's result is pushed; when an argument is
// missing (no subject, no fight, an undefined value to convert, an unknown comparison) the op is
// not called and undefined is pushed.
//
// The few ops that push nothing or can abort take the machine alone and return whether to go on.

/// How many stack values and operand words an argument takes.
template <size_t Pops, int Words>
struct Takes {
  static constexpr size_t kPops = Pops;
  static constexpr int kWords = Words;
};

using FromStack = Takes<1, 0>;
using FromOperand = Takes<0, 1>;
using FromContext = Takes<0, 0>;

template <typename T>
struct OpArgument : FromStack {
  static std::optional<T> read(vxMachine&, const vxParam*& popped) {
    const vxParam& value = *popped++;
    return value.isDefined() ? std::optional(value.as<T>()) : std::nullopt;
  }
};

template <>
struct OpArgument<vxParam> : FromStack {
  static std::optional<vxParam> read(vxMachine&, const vxParam*& popped) { return *popped++; }
};

template <>
struct OpArgument<const gmChara&> : FromContext {
  static const gmChara* read(vxMachine& machine, const vxParam*) { return machine.subject(); }
};

template <>
struct OpArgument<const gmGameTaskGame&> : FromContext {
  static const gmGameTaskGame* read(vxMachine&, const vxParam*) { return getCurrentFight(); }
};

template <>
struct OpArgument<uint16_t> : FromOperand {
  static std::optional<uint16_t> read(vxMachine& machine, const vxParam*) {
    return machine.fetch();
  }
};

template <>
struct OpArgument<Comparison> : FromOperand {
  static std::optional<Comparison> read(vxMachine& machine, const vxParam*) {
    const Comparison comparison{machine.fetch()};
    return isKnown(comparison) ? std::optional(comparison) : std::nullopt;
  }
};

template <>
struct OpArgument<std::string_view> : FromOperand {
  static std::optional<std::string_view> read(vxMachine& machine, const vxParam*) {
    return machine.env.getString(machine.fetch());
  }
};

/// Calls an op by the rules above. False aborts the line.
template <auto Op, int OperandWords, typename Result, typename... Args>
bool callOp(vxMachine& machine, Result (*)(Args...)) {
  static_assert((OpArgument<Args>::kWords + ... + 0) == OperandWords,
                "An op reads exactly the operand words that its opcode declares.");
  constexpr size_t kPops = (OpArgument<Args>::kPops + ... + 0);
  if (!machine.pop(kPops)) return false;
  [[maybe_unused]] const vxParam* popped = machine.popped();
  // Braces, because they read the arguments from left to right. GCC would keep a const tuple out of
  // the registers.
  std::tuple arguments{OpArgument<Args>::read(machine, popped)...};
  const vxParam result = std::apply(
      [](const auto&... found) { return (found && ...) ? toValue(Op(*found...)) : vxParam(); },
      arguments);
  if (kPops == 0) return machine.push(result);
  machine.pushOverPopped(result);
  return true;
}

template <auto Op, int OperandWords>
bool callOp(vxMachine& machine, bool (*)(vxMachine&)) {
  return Op(machine);
}
