#include <string>
#include <string_view>

#include "ratio.h"
#include "support/fight_rig.h"

namespace {

constexpr int kHelperState = 1000;
constexpr const char* kFollower = R"(
[Statedef 1000]
[State 1000, go with the parent]
type = DestroySelf
trigger1 = parent, life = 0
)";

/// Each asks about the others in every frame, and holds out an attack that touches nobody.
constexpr const char* kBusybody = R"(
[Statedef 1000]
[State 1000, look around]
type = DestroySelf
trigger1 = numhelper = 0 || numexplod(1) > 1 || numproj || helper(100), life = 0
[State 1000, show an effect]
type = Explod
trigger1 = time = 0
anim = 0
id = 1
removetime = -1
[State 1000, clear another]
type = RemoveExplod
trigger1 = 1
id = 2
[State 1000, attack]
type = HitDef
trigger1 = time = 0
attr = S, NA
)";

/// The helpers' state, with `count` copies of each of these controllers.
std::string helperStateOf(std::initializer_list<std::string_view> controllers, int count) {
  std::string text = "[Statedef 1000]\n";
  for (int copy = 0; copy < count; ++copy) {
    for (const std::string_view controller : controllers) {
      text.append("[State 1000]\n").append(controller).append("trigger1 = 1\n");
    }
  }
  return text;
}

/// Each tries to make 40 explods and 40 projectiles in every frame. Its side's room for them is
/// full from the first frame on.
const std::string kSpawner = helperStateOf(
    {"type = Explod\nanim = 0\nremovetime = -1\n", "type = Projectile\nprojanim = 0\n"}, 40);
/// As many controllers, which spawn nothing.
const std::string kCounter = helperStateOf({"type = VarAdd\nv = 1\nvalue = 1\n"}, 80);

/// One frame with a chain of helpers, each spawned by the one before, that all run `states`.
void runHelpers(benchmark::State& state, const std::string& states, bool drawn) {
  const ResidentPeak peak;
  FightRig rig(states);
  // An endless intro keeps the round from ending.
  rig.p1().assertSpecialFlags = kAssertIntro;
  gmChara* parent = &rig.p1();
  for (int count = 0; count < state.range(0); ++count) {
    parent = &rig.spawnHelper(*parent, kHelperState, count + 1);
  }
  rig.step();

  for ([[maybe_unused]] auto _ : state) {
    rig.step();
    if (drawn) rig.draw();
  }
  setResidentPeak(state, peak);
}

void helpersStepped(benchmark::State& state) { runHelpers(state, kFollower, false); }
void helpersDrawn(benchmark::State& state) { runHelpers(state, kFollower, true); }
void helpersBusy(benchmark::State& state) { runHelpers(state, kBusybody, false); }
void helpersSpawning(benchmark::State& state) { runHelpers(state, kSpawner, false); }
void helpersCounting(benchmark::State& state) { runHelpers(state, kCounter, false); }
BENCHMARK(helpersStepped)->Arg(100)->Arg(1000);
BENCHMARK(helpersDrawn)->Arg(100)->Arg(1000);
BENCHMARK(helpersBusy)->Arg(100)->Arg(1000);
// A side full of helpers, which all spawn as fast as they can.
BENCHMARK(helpersSpawning)->Arg(gmGameTaskGame::kMaxHelpers);
BENCHMARK(helpersCounting)->Arg(gmGameTaskGame::kMaxHelpers);

const Ratio kStepped("1,000 helpers against 100, stepped", "helpersStepped/1000",
                     "helpersStepped/100", 15);
const Ratio kDrawn("1,000 helpers against 100, stepped and drawn", "helpersDrawn/1000",
                   "helpersDrawn/100", 15);
const Ratio kBusy("1,000 helpers against 100, asking and attacking", "helpersBusy/1000",
                  "helpersBusy/100", 15);
const Ratio kAtTheBounds("1,024 helpers spawning at full bounds, against VarAdds",
                         "helpersSpawning/1024", "helpersCounting/1024", 3);

constexpr double kHelperMegabytes = 48;
const MemoryLimit kSteppedMemory("1,000 helpers, stepped", "helpersStepped/1000", kHelperMegabytes);
const MemoryLimit kDrawnMemory("1,000 helpers, stepped and drawn", "helpersDrawn/1000",
                               kHelperMegabytes);
const MemoryLimit kBusyMemory("1,000 helpers, asking and attacking", "helpersBusy/1000",
                              kHelperMegabytes);
const MemoryLimit kBoundsMemory("1,024 helpers, with every place taken", "helpersSpawning/1024",
                                kHelperMegabytes);

}  // namespace
