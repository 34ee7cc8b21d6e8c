#include <unistd.h>

#include <fstream>

#include "ratio.h"
#include "support/fight_rig.h"

namespace {

constexpr int kFollowerState = 1000;
constexpr const char* kFollower = R"(
[Statedef 1000]
[State 1000, go with the parent]
type = DestroySelf
trigger1 = parent, life = 0
)";

long residentMegabytes() {
  long pages = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE) >> 20;
}

/// One frame with a chain of helpers, each of which reads the one that spawned it.
void runHelpers(benchmark::State& state, bool drawn) {
  FightRig rig(kFollower);
  // An endless intro keeps the round from ending.
  rig.p1().assertSpecialFlags = kAssertIntro;
  gmChara* parent = &rig.p1();
  for (int count = 0; count < state.range(0); ++count) {
    parent = &rig.spawnHelper(*parent, kFollowerState);
  }
  rig.step();

  for ([[maybe_unused]] auto _ : state) {
    rig.step();
    if (drawn) rig.draw();
  }
  state.SetLabel("process: " + std::to_string(residentMegabytes()) + " MB, limit 48");
}

void helpersStepped(benchmark::State& state) { runHelpers(state, false); }
void helpersDrawn(benchmark::State& state) { runHelpers(state, true); }
BENCHMARK(helpersStepped)->Arg(100)->Arg(1000);
BENCHMARK(helpersDrawn)->Arg(100)->Arg(1000);

const Ratio kStepped("1,000 helpers against 100, stepped", "helpersStepped/1000",
                     "helpersStepped/100", 15);
const Ratio kDrawn("1,000 helpers against 100, stepped and drawn", "helpersDrawn/1000",
                   "helpersDrawn/100", 15);

}  // namespace
