#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "controllers/state_text.h"
#include "support/fight_rig.h"

/// The values with blanks between them. A script value shows its kind: "3", "2.5f", "undefined".
template <typename... Values>
std::string show(const Values&... values) {
  std::ostringstream text;
  ((text << ' ' << values), ...);
  return text.str().substr(1);
}

std::ostream& operator<<(std::ostream& out, vxParam value);

struct ControllerCase {
  /// In the shorthand of state_text.h.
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
