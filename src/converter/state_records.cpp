/*
 * Walks the token sequence of a state file from front to back and turns it into image records. A
 * statedef block gives a header, one record for each line that compiles, and an end record. The
 * controller blocks behind it share one state header and one closing end record. Each line gets a
 * LineCompiler over just its own tokens, so a line that fails cannot shift the walk.
 */
#include "converter/state_records.h"

#include <algorithm>
#include <optional>

#include "converter/controller_line.h"
#include "converter/state_classifier.h"
#include "converter/value_forms.h"
#include "platform/console.h"

namespace drunvik {
namespace {

using Tokens = std::span<const sToken>;

bool isEnd(const sToken& token) { return token.isKind(TokenKind::End); }

void printTexts(Tokens line) {
  for (const sToken& token : line) {
    if (isEnd(token)) return;
    console::print("%s ", token.text);
  }
}

bool compileStatedefLine(LineCompiler& line, StatedefParam param) {
  if (takesLetter(param)) {
    // Pushes the character code of the word's first letter, so S pushes 83. Later letters have no
    // effect.
    line.code.emitPushInt(line.tokens.take().text.front());
    return true;
  }
  if (param == StatedefParam::VelSet) return value_form::statedefVelocity(line);
  return line.compileExpression();
}

class RecordEmitter {
 public:
  RecordEmitter(Tokens stateTokens, ImageBuilder& image) : rest_(stateTokens), image_(image) {}

  // file = { statedef [ state ] }
  bool emitFile() {
    while (atBlock(vxREC_STATEDEF)) {
      if (!emitStatedef()) return false;
      if (atBlock(vxREC_STATE) && !emitState()) return false;
    }
    return isEnd(rest_.front());
  }

 private:
  bool emitStatedef() {
    takeInteger();
    stateNo_ = takeInteger();
    emitHeader(vxREC_STATEDEF);
    return emitLines(std::nullopt);
  }

  // All controllers of one statedef go into one state record.
  bool emitState() {
    // This header goes out before a controller block is read, so it carries the number of the
    // statedef. The numbers in the controller blocks reach only the log.
    emitHeader(vxREC_STATE);
    while (atBlock(vxREC_STATE)) {
      takeInteger();
      stateNo_ = takeInteger();
      const auto controller = static_cast<Controller>(takeInteger());
      image_.code.emitRecord(controller);
      if (!emitLines(controller)) return false;
    }
    image_.code.emitRecord(vxEND);
    return true;
  }

  void emitHeader(vxRecordKind kind) {
    image_.code.emitRecord(kind, lowWord(stateNo_), highWord(stateNo_));
  }

  /// The lines of a controller's block or, without a controller, of a statedef's.
  bool emitLines(std::optional<Controller> controller) {
    while (!isEnd(rest_.front())) {
      if (!emitLine(takeLine(), controller) || !image_.strings.checkCount()) return false;
    }
    // Each line took its own end token along, so an end token at the front closes the block.
    take(1);
    image_.code.emitRecord(vxEND);
    return true;
  }

  bool emitLine(Tokens tokens, std::optional<Controller> controller) {
    console::print("%s %d[", controller ? "State" : "StateDef", stateNo_);
    printTexts(tokens);
    console::print("]\n");

    LineCompiler line(tokens, image_);
    const auto kind = static_cast<uint16_t>(line.tokens.take().kind);
    image_.code.beginLine(kind);
    const bool compiled = controller ? compileControllerLine(line, *controller, kind)
                                     : compileStatedefLine(line, StatedefParam{kind});
    image_.code.patchLength();
    // A line counts as compiled only if its form used up everything before the end token;
    // leftovers drop it too. Dropping still returns true, so false from here means that
    // commitRecord failed.
    if (compiled && line.tokens.atEnd()) return image_.code.commitRecord();

    console::print("Error StateNo.%d SkipLine:", stateNo_);
    printTexts(tokens);
    console::print("\n");
    return true;
  }

  bool atBlock(vxRecordKind kind) const {
    return rest_.front().isKind(TokenKind::Integer) && rest_.front().intValue() == kind;
  }

  Tokens take(size_t count) {
    const Tokens taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
  }

  int takeInteger() { return take(1).front().intValue(); }

  /// From the head to the end token.
  Tokens takeLine() {
    const bool hasLetter = takesLetter(static_cast<StatedefParam>(rest_.front().kind));
    // The search skips the head and, for a letter line, also its value. With head, letter and end
    // token the search starts at index 2, and three tokens are taken.
    const auto end = std::find_if(rest_.begin() + (hasLetter ? 2 : 1), rest_.end(), isEnd);
    return take(end - rest_.begin() + 1);
  }

  Tokens rest_;
  ImageBuilder& image_;
  int stateNo_ = 0;
};

}  // namespace

bool emitStateRecords(Tokens stateTokens, ImageBuilder& image) {
  return RecordEmitter(stateTokens, image).emitFile();
}

}  // namespace drunvik
