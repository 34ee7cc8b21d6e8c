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
        ip_(line.code.data()),
        lineEnd_(ip_ + line.code.size()),
        top_(context.stack.data()) {}

  bool atEnd() const { return ip_ == lineEnd_; }
  bool hasWords(ptrdiff_t count) const { return lineEnd_ - ip_ >= count; }
  /// The next code word. There must be one.
  uint16_t fetch() { return *ip_++; }

  size_t depth() const { return static_cast<size_t>(top_ - env.stack.data()); }

  /// False when the stack is full.
  bool push(vxParam value) {
    if (depth() == env.stack.size()) return false;
    pushOverPopped(value);
    return true;
  }

  /// A push that follows a pop, and so has room.
  void pushOverPopped(vxParam value) { *top_++ = value; }

  /// Pops `count` values, which `popped` then reads. With fewer on the stack it is emptied and the
  /// result is false.
  bool pop(size_t count) {
    const bool enough = depth() >= count;
    top_ = enough ? top_ - count : env.stack.data();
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
  const uint16_t* lineEnd_;
  vxParam* top_;
};
