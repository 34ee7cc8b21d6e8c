#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_dir.h"

using Words = std::vector<uint16_t>;

/// What one run of the compiler left behind.
struct Compilation {
  int status;
  /// As UTF-8.
  std::string log;
  std::string image;
  /// The image taken apart, if it is complete.
  std::vector<std::string> strings;
  Words code;
};

/// A working directory with the character "hero", whose files say nothing until a test writes them.
class Workshop {
 public:
  static constexpr std::string_view kFiles =
      "[Files]\ncns = hero.cns\nstcommon = common.cns\ncmd = hero.cmd\nst = hero.st\n";

  Workshop();

  void write(std::string_view name, std::string_view text) const { folder_.write(name, text); }
  Compilation run(const std::vector<std::string>& arguments = {"hero", "hero.bin"}) const;

  Compilation compileDefinition(std::string_view text) const { return runWith("hero.def", text); }
  Compilation compileConstants(std::string_view text) const { return runWith("hero.cns", text); }
  Compilation compileStates(std::string_view text) const { return runWith("hero.st", text); }
  /// One line in a controller of the given type, or in a statedef if that is "Statedef".
  Compilation compileLine(const std::string& type, const std::string& line) const;

 private:
  Compilation runWith(std::string_view name, std::string_view text) const;

  TempDir folder_;
  WorkingDirectory inside_{folder_.root()};
};

/// The code of the line that `compileLine` was given, or "dropped". The one-word pushes read 0 and
/// 1, the others #5, ##70000 and 1.5f; operand words follow their opcode after a colon.
std::string listLine(const Compilation& compilation);

/// Checks a script whose lines read `source  =>  listing`. A line `[Type]` chooses the controller.
void expectListings(std::string_view script);

std::string repeated(std::string_view text, int count);
