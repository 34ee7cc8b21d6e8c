/*
 * Runs a whole conversion. One ImageBuilder passes through the definition, the constants and then
 * the state files, so the order of these calls is the order in which their records enter the code.
 * The first failure ends the run with the status of its stage. The output file is created before
 * any source is read, so a conversion that fails later leaves a file with a header and no body.
 */
#include "converter/converter.h"

#include <algorithm>
#include <utility>

#include "converter/constants_file.h"
#include "converter/def_file.h"
#include "converter/image_file.h"
#include "converter/source_files.h"
#include "converter/state_classifier.h"
#include "converter/state_records.h"
#include "platform/console.h"

namespace drunvik {
namespace {

constexpr std::string_view kCoreStateFile = "data\\core.cns";

void printStartLines() {
  console::print(
      "00000000 FrontBuffer\n"
      "00044000 BackBuffer\n"
      "00088000 1540096byte(1504)\n");
}

void printUsage() {
  console::print(
      "State file Converter ver.20060526\n"
      "Drunvik.exe infile outfile\n"
      "  infile  : コンバートするディレクトリ名を指定\n"
      "  outfile : 出力するファイル名を指定\n"
      "例) Drunvik foo foo.bin > foo.log\n"
      "     fooディレクトリのfoo.defをコンバートして、\n"
      "     foo.binを出力する\n");
}

// Logs the tokens of a state file, with a line break after each end token.
void dumpTokens(std::span<const sToken> stateTokens) {
  for (const sToken& token : stateTokens) {
    console::print("[%04X:%s]", token.kind, token.text);
    if (token.isKind(TokenKind::End)) console::print("\n");
  }
}

/// Takes one character's source files through their readers, up to the first that fails.
class CharacterConverter {
 public:
  CharacterConverter(std::string character, ImageBuilder& image)
      : character_(std::move(character)), image_(image) {}

  ExitStatus convert(const Path& definition) {
    const auto files = parseDefFile(definition, image_);
    if (!files) return kBadDefinition;
    // The definition reader accepts a file that names no CNS, so the check has to be made here.
    if (files->cns.empty()) {
      console::print("DEFファイルにCNSファイルが定義されていません。");
      return kBadConstants;
    }
    if (!convertConstants(findNamedFile(character_, files->cns), image_)) return kBadConstants;
    return convertStates(*files) ? kSuccess : kBadStates;
  }

 private:
  // Of two states with one number the engine keeps the later, so the most general file goes first.
  bool convertStates(const DefFileSlots& files) {
    // The chain stops at the first file that fails and reads none behind it. An empty ST or
    // numbered slot counts as success, so gaps among the numbered files do no harm.
    return convertStateFile(Path::fromData(kCoreStateFile)) &&
           convertRequired(files.stCommon, "STCOMMON", "StCommon") &&
           convertRequired(files.cmd, "CMD", "Cmd") && convertOptional(files.st) &&
           std::ranges::all_of(files.numberedSt,
                               [this](const std::string& name) { return convertOptional(name); });
  }

  bool convertRequired(const std::string& name, std::string_view key, std::string_view title) {
    if (!name.empty()) return convertOptional(name);
    console::print("DEFファイルに%sファイルが定義されていません。\nUndefined %s\n", key, title);
    return false;
  }

  bool convertOptional(const std::string& name) {
    return name.empty() || convertStateFile(findNamedFile(character_, name));
  }

  bool convertStateFile(const Path& path) {
    auto text = readSource(path);
    // An empty file fails the conversion just as an unreadable one does.
    if (!text || text->empty()) return false;
    const std::span<const sToken> stateTokens = classifier_.classify(*text);
    dumpTokens(stateTokens);
    return emitStateRecords(stateTokens, image_);
  }

  std::string character_;
  ImageBuilder& image_;
  // One classifier serves all the state files in turn, and the tokens of one file are emitted
  // before the next is classified.
  StateClassifier classifier_;
};

}  // namespace

int run(std::span<const std::string> arguments) {
  printStartLines();
  if (arguments.size() != 2) {
    printUsage();
    return kBadUsage;
  }

  // Looked for first, or an image that is named like the character would pass for its definition.
  const Path definition = findDefinition(arguments[0]);
  ImageFile outfile;
  if (!outfile.create(arguments[1])) return kCannotWrite;

  ImageBuilder image;
  const ExitStatus status = CharacterConverter(arguments[0], image).convert(definition);
  if (status != kSuccess) return status;
  // The image is finished first, so its closing record is part of the body that gets written.
  return outfile.finish(image.finish()) ? kSuccess : kCannotWrite;
}

}  // namespace drunvik
