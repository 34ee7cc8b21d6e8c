/*
 * Encodes opcodes and operands as 16-bit words and gathers them into records. A record with a
 * length goes through `beginLine`, the emit calls, `patchLength` and `commitRecord` in this order,
 * because its first word is only a placeholder until the length is known. Committed words collect
 * in a second buffer, which `writeCode` appends to the image.
 */
#include "converter/code_emitter.h"

#include <bit>

#include "platform/byte_writer.h"
#include "platform/console.h"
#include "scriptimage/image_format.h"

namespace drunvik {
namespace {

// The two outermost values of a word take the long push, although they would fit.
constexpr int32_t kLeastShortPush = INT16_MIN + 1;
constexpr int32_t kGreatestShortPush = INT16_MAX - 1;

}  // namespace

void CodeEmitter::emitOpcode(vxOpcode opcode, vxOpcode tracedAs) {
  console::print("%s\n", kOpcodes[tracedAs].name);
  emitWord(opcode);
}

void CodeEmitter::emitPushInt(int32_t value) {
  if (value == 0) {
    emitOpcode(vxFUNC_PUSH_INT_ZERO);
  } else if (value == 1) {
    emitOpcode(vxFUNC_PUSH_INT_ONE);
  } else if (value >= kLeastShortPush && value <= kGreatestShortPush) {
    emitPushInt16(value);
  } else {
    console::print("vxFUNC_PUSH_INT32(%d)\n", value);
    emitLongPush(vxFUNC_PUSH_INT32, value);
  }
}

void CodeEmitter::emitPushInt16(int32_t value) {
  console::print("vxFUNC_PUSH_INT16(%d)\n", value);
  emitWord(vxFUNC_PUSH_INT16);
  emitWord(value);
}

void CodeEmitter::emitPushFloat(float value) {
  console::print("vxFUNC_PUSH_FLOAT(%f)\n", value);
  emitLongPush(vxFUNC_PUSH_FLOAT, std::bit_cast<uint32_t>(value));
}

void CodeEmitter::emitLongPush(vxOpcode opcode, uint32_t operand) {
  emitWord(opcode);
  // The low word goes first: 100000 is 0x186A0 and gives 0x86A0, then 0x0001.
  emitWord(lowWord(operand));
  emitWord(highWord(operand));
}

void CodeEmitter::patchLength() {
  console::print("Size:%d ", lineLength());
  // The length does not count its own word, so a record of three words says 2.
  currentRecord_.front() = lowWord(lineLength());
}

bool CodeEmitter::commitRecord() {
  // `patchLength` keeps just the low 16 bits of the length, so a line that is too long must be
  // refused here.
  if (lineLength() > kMaxLineWords) {
    console::print("行が長すぎます。(%dワードまで)\n", kMaxLineWords);
    return false;
  }
  outputBuffer_.insert(outputBuffer_.end(), currentRecord_.begin(), currentRecord_.end());
  return true;
}

void CodeEmitter::writeCode(std::string& image) const {
  for (const uint16_t word : outputBuffer_) appendU16(image, word);
}

}  // namespace drunvik
