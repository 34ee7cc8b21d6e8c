/*
 * Runs tables of controller snippets, giving each one a new fight in which it forms player 1's
 * intro state, and compares the observer's text with the expected one.
 */
#include "controllers/controller_cases.h"

#include <gtest/gtest.h>

namespace {

/// It marks that the state ran to its end, in a variable that the cases leave alone.
constexpr const char* kLastController = " | VarSet; sysvar(99) = 1";

}  // namespace

std::ostream& operator<<(std::ostream& out, vxParam value) {
  if (!value.isDefined()) return out << "undefined";
  return value.isFloat() ? out << value.toFloat() << 'f' : out << value.toInt();
}

void expectCases(const Prepare& prepare, const Observe& observe,
                 const std::vector<ControllerCase>& cases, FightSetup setup) {
  // The setup is reused for all cases, so each state text is built from this copy and doesn't pile
  // up on the one before.
  const std::string otherStates = setup.p1.states;
  for (const auto& [controllers, expected] : cases) {
    SCOPED_TRACE(controllers);
    setup.p1.states = otherStates + stateOf(kStateIntro, controllers + kLastController);
    FightRig rig(setup);
    if (prepare) prepare(rig);
    rig.step();
    // The marker runs last, so a variable still at 0 means that a controller ended the state
    // early.
    const bool stopped = rig.p1().sysVar[99] == vxParam(0);
    EXPECT_EQ(observe(rig) + (stopped ? " stop" : ""), expected);
  }
}

void expectCases(const Observe& observe, const std::vector<ControllerCase>& cases) {
  expectCases(nullptr, observe, cases);
}
