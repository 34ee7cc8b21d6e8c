/*
 * Turns the controller shorthand into state text and runs tables of cases on it. For each case
 * `expectCases` builds a fight whose player 1 has the case's controllers as its state, lets the
 * caller prepare it, steps one frame and compares what the caller observes. A marker controller at
 * the end of the state tells whether the controllers before it let the state run on.
 */
#include "controllers/general/controller_cases.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kFirstState = 190;

/// It marks that the state ran to its end, in a variable that the cases leave alone.
constexpr const char* kLastController = " | VarSet; sysvar(99) = 1";

}  // namespace

std::string stateOf(int number, std::string_view controllers) {
  std::string text = "[Statedef " + std::to_string(number) + "]\n";
  std::istringstream list{std::string(controllers)};
  // The split knows nothing of quotes, so a text value can hold neither `|` nor `;`. A `|` at the
  // very end adds no empty controller.
  for (std::string lines; std::getline(list, lines, '|');) {
    if (lines.find("trigger") == std::string::npos) {
      // The trigger goes behind the type: "VelSet; x = 2" becomes "VelSet; trigger1 = 1; x = 2".
      // For a bare "Turn", find gives npos, which the minimum turns into the end of the text.
      lines.insert(std::min(lines.find(';'), lines.size()), "; trigger1 = 1");
    }
    std::ranges::replace(lines, ';', '\n');
    text += "[State case, 0]\ntype = " + lines + "\n";
  }
  return text;
}

std::ostream& operator<<(std::ostream& out, vxParam value) {
  if (!value.isDefined()) return out << "undefined";
  return value.isFloat() ? out << value.toFloat() << 'f' : out << value.toInt();
}

void expectCases(const Prepare& prepare, const Observe& observe,
                 const std::vector<ControllerCase>& cases, FightSetup setup) {
  // Kept apart because `setup.p1.states` is overwritten for each case, and would otherwise pile up
  // the states of earlier ones.
  const std::string otherStates = setup.p1.states;
  for (const auto& [controllers, expected] : cases) {
    SCOPED_TRACE(controllers);
    setup.p1.states = otherStates + stateOf(kFirstState, controllers + kLastController);
    FightRig rig(setup);
    if (prepare) prepare(rig);
    rig.step();
    // The marker sets sysvar(99) to 1, so a 0 means that the state ended before reaching it.
    const bool stopped = rig.p1().sysVar[99] == vxParam(0);
    EXPECT_EQ(observe(rig) + (stopped ? " stop" : ""), expected);
  }
}

void expectCases(const Observe& observe, const std::vector<ControllerCase>& cases) {
  expectCases(nullptr, observe, cases);
}
