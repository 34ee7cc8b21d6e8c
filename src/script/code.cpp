#include "script/code.h"

#include <optional>

#include "scriptimage/image_format.h"

namespace {

/// Words with the operand words, or 0 for an unknown opcode.
size_t instructionSize(uint16_t opcode) {
  return opcode < kOpcodeCount ? 1 + static_cast<size_t>(kOpcodes[opcode].operandWords) : 0;
}

/// The operand word of a 16-bit push that gives the same int as the instruction.
std::optional<uint16_t> literalOf(std::span<const uint16_t> instruction) {
  switch (instruction.front()) {
    case vxFUNC_PUSH_INT_ZERO: return 0;
    case vxFUNC_PUSH_INT_ONE: return 1;
    case vxFUNC_PUSH_INT16: return instruction[1];
    default: return std::nullopt;
  }
}

}  // namespace

vxWordReader::vxWordReader(std::span<const uint16_t> words, std::vector<uint16_t>& program)
    : rest_(words), program_(program) {
  // A line of n words after its length word has n - 1 words of code and gains one closing word,
  // so the lines' checked code never outgrows the stream.
  program_.clear();
  program_.reserve(words.size());
}

uint16_t vxWordReader::word() {
  const auto words = take(1);
  return words.empty() ? vxEND : words.front();
}

int vxWordReader::stateNumber() {
  const uint16_t low = word();
  return joinWords(low, word());
}

std::vector<vxCodeLine> vxWordReader::lines() {
  std::vector<vxCodeLine> result;
  for (auto length = word(); length != vxEND; length = word()) {
    const auto words = take(length);
    result.push_back(words.empty() ? vxCodeLine{0, kAbortingCode, true}
                                   : vxCodeLine{words.front(), check(words.subspan(1))});
  }
  return result;
}

std::span<const uint16_t> vxWordReader::take(size_t count) {
  if (count > rest_.size()) {
    ok_ = false;
    return rest_ = {};
  }
  const auto words = rest_.first(count);
  rest_ = rest_.subspan(count);
  return words;
}

const uint16_t* vxWordReader::check(std::span<const uint16_t> code) {
  const size_t start = program_.size();
  uint16_t close = vxCLOSE_END;
  for (size_t at = 0; at < code.size();) {
    const size_t size = instructionSize(code[at]);
    if (size == 0 || size > code.size() - at) {
      close = vxCLOSE_ABORT;
      break;
    }
    const auto instruction = code.subspan(at, size);
    at += size;
    // The pair takes no more words than it did, so the program still has room.
    const auto literal = literalOf(instruction);
    if (literal && at < code.size() && takesLiteral(code[at])) {
      program_.push_back(static_cast<uint16_t>(vxWITH_LITERAL + code[at++]));
      program_.push_back(*literal);
    } else {
      program_.insert(program_.end(), instruction.begin(), instruction.end());
    }
  }
  program_.push_back(close);
  return program_.data() + start;
}
