// Puts each extreme number into each numeric field of the sample's text files, and plays the
// result.
//
//   velmora_sweep [SHARE SHARES]
//
// With arguments it takes only every SHARES-th case, starting at case SHARE (from 0). Each case is
// printed before it runs, so the last line names the one that crashed or ran out of time.

#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <optional>

#include "exercises.h"
#include "fields.h"
#include "platform/numbers.h"
#include "sandbox.h"

namespace {

constexpr unsigned kSecondsPerCase = 10;

/// One field of a file, with a number in place.
struct Case {
  std::string file;
  std::string text;
  size_t position;

  /// The number in the last header up to the field's line that starts with `header`.
  std::optional<int> numberOf(std::string_view header) const {
    const size_t start = text.rfind(header, position);
    if (start == std::string::npos) return std::nullopt;
    return parseInt(std::string_view(text).substr(start + header.size()));
  }
};

/// The text, in which a controller that has the field as a parameter fires whatever its triggers.
std::string withControllerForced(const Case& test) {
  const std::string& text = test.text;
  const size_t start = text.rfind("\n[", test.position);
  const size_t line = text.rfind('\n', test.position);
  if (start == std::string::npos || !text.substr(start).starts_with("\n[State ") ||
      text.substr(line).starts_with("\ntrigger")) {
    return text;
  }
  const size_t first = text.find("\ntrigger", start);
  const size_t end = text.find('\n', text.rfind("\ntrigger", text.find("\n[", line + 1)) + 1);
  return std::string(text).replace(first, end - first, "\ntrigger1 = Time % 8 = 0");
}

void playScript(const Sandbox& sandbox, const Case& test) {
  sandbox.tryWith(test.file, withControllerForced(test), [&](const std::string& file) {
    compileFighter(file);
    const std::optional<int> state = test.numberOf("[Statedef ");
    // Constants serve all states.
    if (!state) return tourStates(file);
    playState(file, *state);
  });
  sandbox.tryWith(test.file, sandbox.read(test.file), compileFighter);
}

/// The sample's states show the action of their own number.
void playAnimation(const Sandbox& sandbox, const Case& test) {
  sandbox.tryWith(test.file, test.text, [&](const std::string& file) {
    playActions(file);
    playState(file, test.numberOf("[Begin Action ").value_or(0));
  });
}

template <auto... exercises>
void play(const Sandbox& sandbox, const Case& test) {
  (sandbox.tryWith(test.file, test.text, exercises), ...);
}

/// The fighters' definitions and the roster hold no numbers.
constexpr std::pair<std::string_view, void (*)(const Sandbox&, const Case&)> kKinds[] = {
    {".cns", playScript},
    {".cmd", playScript},
    {".air", playAnimation},
    {"fight.def", play<playRound>},
    {"pier.def", play<roamStage, playRound>},
    {"system.def", play<browseScreens>},
};

}  // namespace

int main(int argc, char* argv[]) {
  const int share = argc == 3 ? parseInt(argv[1]) : 0;
  const int shares = argc == 3 ? std::max(parseInt(argv[2]), 1) : 1;
  const Sandbox sandbox;
  int count = 0;
  for (const auto& [suffix, run] : kKinds) {
    for (const std::string& file : sandbox.list(suffix)) {
      const std::string text = sandbox.read(file);
      for (const std::string_view field : findNumbers(text)) {
        const size_t position = field.data() - text.data();
        const auto line = std::count(text.data(), field.data(), '\n') + 1;
        for (const std::string_view number : kExtremeNumbers) {
          if (count++ % shares != share) continue;
          std::cout << file << ':' << line << ": " << number << " for " << field << std::endl;
          alarm(kSecondsPerCase);
          run(sandbox, {file, withField(text, field, number), position});
        }
      }
    }
  }
}
