#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "scriptimage/opcodes.h"

namespace drunvik {

/// Builds the image's code stream, one record at a time, and traces what it emits in the log.
class CodeEmitter {
 public:
  /// The record only ever grows at its end, so its length is all there is to remember.
  using Snapshot = size_t;

  /// Appends the low 16 bits of a number or enumerator to the record, without a trace.
  void emitWord(auto value) { currentRecord_.push_back(static_cast<uint16_t>(value)); }
  void emitOpcode(vxOpcode opcode) { emitOpcode(opcode, opcode); }
  /// Some opcodes appear in the trace under the name of a sibling.
  void emitOpcode(vxOpcode opcode, vxOpcode tracedAs);

  /// Pushes `value` in the shortest way.
  void emitPushInt(int32_t value);
  /// Pushes `value` with an operand word, even if it is 0 or 1.
  void emitPushInt16(int32_t value);
  void emitPushFloat(float value);
  void emitPushEmpty() { emitWord(vxFUNC_PUSH_EMPTY); }

  Snapshot snapshotRecord() const { return currentRecord_.size(); }
  void restoreRecord(Snapshot snapshot) { currentRecord_.resize(snapshot); }

  /// Starts a code line or constant record in place of whatever was not committed.
  void beginLine(auto kind) {
    currentRecord_.clear();
    emitWord(0);
    emitWord(kind);
  }
  /// Fills in the length word of the line that `beginLine` started.
  void patchLength();
  /// Commits that line. False, with a message, if it is longer than a length word can say.
  [[nodiscard]] bool commitRecord();

  /// Commits `words` as a record of their own, one without a length word.
  void emitRecord(auto... words) { (outputBuffer_.push_back(static_cast<uint16_t>(words)), ...); }

  size_t codeSizeBytes() const { return outputBuffer_.size() * sizeof(uint16_t); }
  /// Appends everything that was committed to `image`.
  void writeCode(std::string& image) const;

 private:
  void emitLongPush(vxOpcode opcode, uint32_t operand);
  size_t lineLength() const { return currentRecord_.size() - 1; }

  std::vector<uint16_t> currentRecord_;
  std::vector<uint16_t> outputBuffer_;
};

}  // namespace drunvik
