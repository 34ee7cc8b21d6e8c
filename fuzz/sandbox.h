#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/headless.h"
#include "support/temp_dir.h"

/// A headless engine and a scratch copy of the sample game, whose files are damaged one at a time.
/// Its sounds are cut short, as converting them would take most of the time.
class Sandbox {
 public:
  Sandbox();

  /// Trades the sample for the least that still plays: sprites and letters are small blocks, the
  /// stage is bare, and the roster holds only the fighter "probe", whose files lie in chars/probe/.
  void shrink();

  /// The files whose names end in `suffix`, relative to the game's folder.
  std::vector<std::string> list(std::string_view suffix) const;
  std::string read(const std::string& file) const;

  /// Calls `exercise(file)` in the game's folder with `bytes` in place of that file, from a fresh
  /// start and with the console silenced. A fatal exit is one of the proper ways for it to end.
  void tryWith(const std::string& file, std::string_view bytes,
               const std::function<void(const std::string&)>& exercise) const;

 private:
  HeadlessSdl sdl_;
  TempDir folder_;
};
