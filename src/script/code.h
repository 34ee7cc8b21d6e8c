#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "scriptimage/opcodes.h"

/// The words that only a line's checked code holds, numbered after the opcodes.
enum vxCheckedWord : uint16_t {
  /// The line ran to its end.
  vxCLOSE_END = kOpcodeCount,
  /// The line reached an unknown opcode, or one whose operand words are cut off. It comes after
  /// the last instruction that may run.
  vxCLOSE_ABORT,
  /// Binary operator x, plus this, takes its right operand from the word after it: the literal
  /// that the code pushed just before the operator, in the operand word of a 16-bit push.
  vxWITH_LITERAL,
};

/// The binary operators that have a form with a literal.
constexpr bool takesLiteral(uint16_t opcode) {
  return opcode <= vxFUNC_AXOR && (opcode < vxFUNC_LNOT || opcode > vxFUNC_MINUS);
}
constexpr uint16_t kWithLiteralCount = vxFUNC_AXOR + 1;

inline constexpr uint16_t kAbortingCode[] = {vxCLOSE_ABORT};

/// A line of a statedef or controller, or a constant record.
struct vxCodeLine {
  /// Which trigger group, parameter or constant key the line is.
  uint16_t kind = 0;
  /// The code as the machine runs it, checked once when the image loads: every opcode is known
  /// and followed by all its operand words, and a `vxLineClose` word comes last. It points into
  /// its script's checked code.
  const uint16_t* code = kAbortingCode;
  /// The length word was 0, so the line has not even a kind. Running it aborts.
  bool damaged = false;
};

/// Reads an image's code stream without ever leaving it. Past the end it yields `vxEND`, which
/// closes every open list, and reports that it is no longer `ok`.
class vxWordReader {
 public:
  /// The lines' checked code goes into `program`, which is emptied first. It gets room for as many
  /// words as the stream holds, which is more than its lines can take, so that none moves.
  vxWordReader(std::span<const uint16_t> words, std::vector<uint16_t>& program);

  bool ok() const { return ok_; }

  uint16_t word();
  int stateNumber();
  /// Code lines up to and including their `vxEND`.
  std::vector<vxCodeLine> lines();

 private:
  std::span<const uint16_t> take(size_t count);
  /// Checks one line's code and appends it to the program, and says where it begins.
  const uint16_t* check(std::span<const uint16_t> code);

  std::span<const uint16_t> rest_;
  std::vector<uint16_t>& program_;
  bool ok_ = true;
};
