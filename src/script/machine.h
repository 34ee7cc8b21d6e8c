#pragma once

#include <cstddef>
#include <cstdint>

#include "script/code.h"
#include "script/env.h"
#include "script/value.h"

/// The expression machine while it runs one line: its place in the code and on the value stack.
/// It is a local of the run loop, and all inline, so that it can live in registers.
class vxMachine {
 public:
  vxMachine(vxEnv& context, const vxCodeLine& line, const gmChara* liveSelf)
      : env(context),
        liveSelf_(liveSelf),
        ip_(line.code),
        bottom_(context.stack.data()),
        full_(bottom_ + context.stack.size()),
        top_(bottom_) {}

  /// The next code word. The line's code is checked, so there is one, and an opcode has all its
  /// operand words.
  uint16_t fetch() { return *ip_++; }
  /// The operand words of the instruction being run, which `skip` then passes.
  const uint16_t* operands() const { return ip_; }
  void skip(int words) { ip_ += words; }

  size_t depth() const { return static_cast<size_t>(top_ - bottom_); }

  bool isFull() const { return top_ == full_; }

  /// False when the stack is full.
  bool push(vxParam value) {
    if (isFull()) return false;
    pushOverPopped(value);
    return true;
  }

  /// A push that follows a pop, and so has room.
  void pushOverPopped(vxParam value) { *top_++ = value; }

  /// Pops `count` values, which `popped` then reads. With fewer on the stack it is emptied and the
  /// result is false.
  bool pop(size_t count) {
    const bool enough = depth() >= count;
    top_ = enough ? top_ - count : bottom_;
    return enough;
  }

  /// The values popped last, in the order they were pushed. They last until the next push.
  const vxParam* popped() const { return top_; }

  /// `vxEnv::resolveRedirect`, with a short cut for the usual case.
  const gmChara* subject() {
    return env.redirectKind == vxREDIRECT_NONE ? liveSelf_ : env.resolveRedirect();
  }

  vxEnv& env;

 private:
  /// No expression can end a character's life, so this holds for the whole line.
  const gmChara* liveSelf_;
  const uint16_t* ip_;
  vxParam* const bottom_;
  vxParam* const full_;
  vxParam* top_;
};
