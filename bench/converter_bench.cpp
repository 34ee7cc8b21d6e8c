#include <string>

#include "converter/converter.h"
#include "platform/console.h"
#include "ratio.h"
#include "support/temp_dir.h"

namespace {

/// Every state brings a string of its own, so the string table grows with the code.
std::string makeStates(int count) {
  std::string text;
  for (int index = 0; index < count; ++index) {
    const std::string number = std::to_string(index);
    text += "[Statedef " + number + "]\ntype = S\nvelset = 0, 0\n";
    text += "[State hit]\ntype = HitDef\ntriggerall = command = \"move" + number + "\"\n";
    text += R"(trigger1 = animelem = 3, >= 0 && var(1) = [2, 5] ; A comment.
attr = S, NA
damage = 20 + random % 10, 2
hitsound = S5, 0
[State end]
type = ChangeState
trigger1 = animtime = 0
value = ifelse(enemy, life < 100, 0, 20)
)";
  }
  return text;
}

void compileStates(benchmark::State& state) {
  const TempDir folder;
  folder.write("data/core.cns", "\n");
  folder.write("EMPTY", "\n");
  folder.write("STATES", makeStates(static_cast<int>(state.range(0))));
  folder.write("hero.def", "[Files]\ncns = empty\nstcommon = empty\ncmd = empty\nst = states");
  const WorkingDirectory inside(folder.root());
  const std::string arguments[] = {"hero.def", "hero.bin"};

  // The captured log takes its memory in the first run, which only the small size could spread
  // over many, so that run is not timed.
  console::Capture log;
  drunvik::run(arguments);
  for ([[maybe_unused]] auto _ : state) {
    log.clear();
    if (drunvik::run(arguments) != drunvik::kSuccess) state.SkipWithError("does not compile");
  }
}
BENCHMARK(compileStates)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

const Ratio linearTime("Compiling ten times the states", "compileStates/5000", "compileStates/500",
                       12);

}  // namespace
