#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/fight_rig.h"

/// A state, from a shorthand in which `|` separates the controllers and `;` their lines, the type
/// coming first: "VelSet; x = 2 | Turn". A controller without a trigger always fires.
std::string stateOf(int number, std::string_view controllers);

/// The values with blanks between them. A script value shows its kind: "3", "2.5f", "undefined".
template <typename... Values>
std::string show(const Values&... values) {
  std::ostringstream text;
  ((text << ' ' << values), ...);
  return text.str().substr(1);
}

std::ostream& operator<<(std::ostream& out, vxParam value);

struct ControllerCase {
  /// In the shorthand of `stateOf`.
  std::string controllers;
  /// What is observed afterwards, and " stop" if the state's later controllers did not run.
  std::string expected;
};

using Prepare = std::function<void(FightRig& rig)>;
using Observe = std::function<std::string(FightRig& rig)>;

/// Runs each case as player 1's first frame of a fight of its own.
void expectCases(const Prepare& prepare, const Observe& observe,
                 const std::vector<ControllerCase>& cases, FightSetup setup = {});
void expectCases(const Observe& observe, const std::vector<ControllerCase>& cases);
