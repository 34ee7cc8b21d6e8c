/*
 * Runs the converter inside the test process and turns what it leaves behind into a `Compilation`.
 * The compile functions replace one input file through `runWith`, which calls `run`; a successful
 * image is then split by `takeApart` into strings and code words. `listLine` finds the one line of
 * interest in those words and `listCode` prints it, which `expectListings` compares with a script.
 */
#include "workshop.h"

#include <gtest/gtest.h>

#include <bit>
#include <span>
#include <sstream>

#include "converter/converter.h"
#include "platform/ascii.h"
#include "platform/byte_reader.h"
#include "platform/console.h"
#include "platform/file.h"
#include "scriptimage/image_format.h"
#include "scriptimage/opcodes.h"

namespace {

// Expects a complete image, since the string count and the slots are read without further checks.
void takeApart(Compilation& result) {
  ByteReader reader(result.image, kImageSizeOffset);
  EXPECT_EQ(reader.u32(), result.image.size());
  const size_t count = reader.u16();
  // Passes two filler bytes and a four-byte offset per string. The offsets are not needed, because
  // the strings lie one after another in padded slots.
  reader.skip(2 + 4 * count);
  while (result.strings.size() < count) {
    result.strings.emplace_back(result.image.c_str() + reader.position());
    reader.skip(stringSlotSize(result.strings.back().size()));
  }
  while (reader.remaining() > 0) result.code.push_back(reader.u16());
}

void listInstruction(std::ostream& out, std::span<const uint16_t> words) {
  switch (words[0]) {
    case vxFUNC_PUSH_INT_ZERO: out << 0; break;
    case vxFUNC_PUSH_INT_ONE: out << 1; break;
    // The cast brings back the sign: the word 65535 is listed as #-1.
    case vxFUNC_PUSH_INT16: out << '#' << static_cast<int16_t>(words[1]); break;
    case vxFUNC_PUSH_INT32: out << "##" << joinWords(words[1], words[2]); break;
    case vxFUNC_PUSH_FLOAT:
      out << std::bit_cast<float>(joinWords(words[1], words[2])) << 'f';
      break;
    default:
      // `std::size` counts the terminating zero, so it gives 7 and also removes the underscore:
      // `vxFUNC_EQ` becomes `EQ`.
      out << std::string_view(kOpcodes[words[0]].name).substr(std::size("vxFUNC"));
      for (const uint16_t operand : words.subspan(1)) out << ':' << operand;
  }
}

std::string listCode(std::span<const uint16_t> code) {
  std::ostringstream out;
  while (!code.empty()) {
    // The checked `at` comes before the unchecked lookup of the same opcode in `listInstruction`.
    const size_t size = 1 + kOpcodes.at(code[0]).operandWords;
    listInstruction(out, code.first(size));
    code = code.subspan(size);
    if (!code.empty()) out << ' ';
  }
  return out.str();
}

}  // namespace

Workshop::Workshop() {
  write("chars/hero/hero.def", kFiles);
  for (const char* name : {"data/core.cns", "data/common.cns", "chars/hero/hero.cns",
                           "chars/hero/hero.cmd", "chars/hero/hero.st"}) {
    // Not left empty, because a state file without a single byte makes the converter fail.
    write(name, "\n");
  }
}

Compilation Workshop::run(const std::vector<std::string>& arguments) const {
  const console::Capture log;
  // Braces evaluate from left to right, so the log is read after the converter has finished.
  Compilation result{drunvik::run(arguments), log.text()};
  // Also read after a failure, so that tests can look at an unfinished image.
  result.image = readFile(folder_.path("hero.bin")).value_or("");
  if (result.status == drunvik::kSuccess) takeApart(result);
  return result;
}

Compilation Workshop::runWith(std::string_view name, std::string_view text) const {
  const std::string path = std::string("chars/hero/").append(name);
  // Some file systems wait for the disk when a file is overwritten, which is slow in a loop.
  std::filesystem::remove(path);
  // Without this, a run that fails before it writes would return the image of the run before.
  std::filesystem::remove("hero.bin");
  write(path, text);
  return run();
}

Compilation Workshop::compileLine(const std::string& type, const std::string& line) const {
  const std::string header = type == "Statedef" ? "" : "[State 0]\ntype = " + type + "\n";
  return compileStates("[Statedef 0]\n" + header + line);
}

// Needs a successful compilation, as the code is empty otherwise. Lists the first line that was
// kept.
std::string listLine(const Compilation& compilation) {
  // Two empty sections and the statedef's header come first; then perhaps its end, the state's
  // header and the controller's id.
  auto words = std::span(compilation.code).subspan(5);
  if (words[0] == vxEND && words[1] == vxREC_STATE) words = words.subspan(5);
  // The length word counts the kind but not itself. For `2, 1240, 191` the one word 191 is left,
  // which lists as 0.
  return words[0] == vxEND ? "dropped" : listCode(words.subspan(2, words[0] - 1));
}

void expectListings(std::string_view script) {
  const Workshop workshop;
  std::istringstream lines{std::string(script)};
  std::string type;
  for (std::string raw; std::getline(lines, raw);) {
    const std::string line(trimBlanks(raw));
    if (line.starts_with('[')) {
      type = line.substr(1, line.size() - 2);
    } else if (!line.empty()) {
      // The last arrow separates the two halves, so the source itself may contain `=>`.
      const size_t arrow = line.rfind("=>");
      EXPECT_EQ(listLine(workshop.compileLine(type, line.substr(0, arrow))),
                trimBlanks(line.substr(arrow + 2)))
          << '[' << type << "] " << line;
    }
  }
}

// A count of zero or less gives an empty string.
std::string repeated(std::string_view text, int count) {
  std::string result;
  while (count-- > 0) result += text;
  return result;
}
