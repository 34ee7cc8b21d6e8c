#include <array>
#include <string>

#include "ratio.h"
#include "script/script.h"
#include "support/fight_rig.h"

// The yardstick for this case is a general-purpose scripting language: testing one controller must
// cost no more than Lua 5.4 takes to call the same condition as a function, with every term
// evaluated. Lua is no dependency, so that comparison is made by hand, against the time per
// controller reported here.

namespace {

constexpr int kState = 1;
constexpr int kControllers = 100;

void controllerTrigger(benchmark::State& state) {
  std::string states = "[Statedef " + std::to_string(kState) + "]\n";
  for (int i = 0; i < kControllers; ++i) {
    states +=
        "[State 1, never]\ntype = Turn\n"
        "trigger1 = time > 3 && life < 500 && (var(3) + 2) * 4 = anim\n";
  }
  FightRig rig(states);
  gmChara& chara = rig.p1();
  std::array<vxParam, 256> stack;
  chara.env.self = &chara;
  chara.env.stack = stack;

  while (state.KeepRunningBatch(kControllers)) {
    if (!chara.script->runStateControllers(&chara.env, kState)) state.SkipWithError("aborted");
  }
}
BENCHMARK(controllerTrigger);

}  // namespace
