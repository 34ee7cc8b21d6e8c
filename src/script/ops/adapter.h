#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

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

/// An argument as read, or the lack of one. Unlike std::optional it stays in registers, even in a
/// function as large as the machine's run loop.
template <typename T>
struct Found {
  Found() = default;
  explicit Found(T found) : value(found), present(true) {}
  explicit operator bool() const { return present; }
  const T& operator*() const { return value; }

  T value{};
  bool present = false;
};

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
  static Found<T> read(vxMachine&, const vxParam* value, const uint16_t*) {
    return value->isDefined() ? Found<T>(value->as<T>()) : Found<T>();
  }
};

template <>
struct OpArgument<vxParam> : FromStack {
  static Found<vxParam> read(vxMachine&, const vxParam* value, const uint16_t*) {
    return Found<vxParam>(*value);
  }
};

template <>
struct OpArgument<const gmChara&> : FromContext {
  static const gmChara* read(vxMachine& machine, const vxParam*, const uint16_t*) {
    return machine.subject();
  }
};

template <>
struct OpArgument<const gmGameTaskGame&> : FromContext {
  static const gmGameTaskGame* read(vxMachine&, const vxParam*, const uint16_t*) {
    return getCurrentFight();
  }
};

template <>
struct OpArgument<uint16_t> : FromOperand {
  static Found<uint16_t> read(vxMachine&, const vxParam*, const uint16_t* word) {
    return Found<uint16_t>(*word);
  }
};

template <>
struct OpArgument<Comparison> : FromOperand {
  static Found<Comparison> read(vxMachine&, const vxParam*, const uint16_t* word) {
    const Comparison comparison{*word};
    return isKnown(comparison) ? Found<Comparison>(comparison) : Found<Comparison>();
  }
};

template <>
struct OpArgument<std::string_view> : FromOperand {
  static Found<std::string_view> read(vxMachine& machine, const vxParam*, const uint16_t* word) {
    return Found<std::string_view>(machine.env.getString(*word));
  }
};

/// Where each of a list of arguments begins, when each takes `sizes` places.
template <typename T, T... sizes>
constexpr std::array<T, sizeof...(sizes)> startsOf() {
  std::array<T, sizeof...(sizes)> starts{};
  [[maybe_unused]] T next = 0;
  size_t index = 0;
  ((starts[index++] = next, next += sizes), ...);
  return starts;
}

template <auto Op, typename... Found>
vxParam callIfFound(Found... found) {
  return (found && ...) ? toValue(Op(*found...)) : vxParam();
}

/// Each argument is read from its own stack value and operand word, so that the reads need no
/// order and the compiler can keep every argument in a register.
template <auto Op, typename... Args, size_t... Index>
vxParam readAndCall(vxMachine& machine, std::index_sequence<Index...>) {
  [[maybe_unused]] constexpr auto kValueAt = startsOf<size_t, OpArgument<Args>::kPops...>();
  [[maybe_unused]] constexpr auto kWordAt = startsOf<int, OpArgument<Args>::kWords...>();
  return callIfFound<Op>(OpArgument<Args>::read(machine, machine.popped() + kValueAt[Index],
                                                machine.operands() + kWordAt[Index])...);
}

/// Calls an op by the rules above. False aborts the line.
template <auto Op, int OperandWords, typename Result, typename... Args>
bool callOp(vxMachine& machine, Result (*)(Args...)) {
  static_assert((OpArgument<Args>::kWords + ... + 0) == OperandWords,
                "An op reads exactly the operand words that its opcode declares.");
  constexpr size_t kPops = (OpArgument<Args>::kPops + ... + 0);
  if (!machine.pop(kPops)) return false;
  const vxParam result = readAndCall<Op, Args...>(machine, std::index_sequence_for<Args...>());
  machine.skip(OperandWords);
  if (kPops == 0) return machine.push(result);
  machine.pushOverPopped(result);
  return true;
}

template <auto Op, int OperandWords>
bool callOp(vxMachine& machine, bool (*)(vxMachine&)) {
  return Op(machine);
}
