#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "script/controller_table.h"
#include "script/script.h"
#include "support/fight_rig.h"

/// A value as the tests spell it: "3", "2.5f", "undefined" or "omitted".
std::string describe(vxParam value);
std::string describe(std::span<const vxParam> values);

/// A controller that reports `values` when it fires; `lines` are its triggers and other parameters.
std::string probe(const std::string& values, const std::string& lines = "trigger1 = 1");

/// A fight whose states are entered and run one call at a time, and whose probes are listened to.
class ScriptRig : public FightRig {
 public:
  explicit ScriptRig(const FightSetup& setup = {});
  explicit ScriptRig(const std::string& p1States) : ScriptRig({.p1 = {.states = p1States}}) {}
  ~ScriptRig();

  bool enter(gmChara& chara, int stateNo);

  /// Runs a state's controllers once. Gives what the probes reported, with blanks between, and
  /// "abort" last if the run was abandoned.
  std::string run(gmChara& chara, int stateNo);
  std::string run(int stateNo) { return run(p1(), stateNo); }

 private:
  vxEnv* prepare(gmChara& chara);

  decltype(vxCtrlTable) realHandlers_ = vxCtrlTable;
  std::array<vxParam, 256> stack_;
};

/// An expression and what it must give.
struct Case {
  Case(const char* source, int value) : Case(source, describe(vxParam(value))) {}
  Case(const char* source, double value)
      : Case(source, describe(vxParam(static_cast<float>(value)))) {}
  Case(const char* source, std::string text) : expression(source), expected(std::move(text)) {}

  std::string expression;
  std::string expected;
};

constexpr const char* kUndefined = "undefined";
constexpr const char* kAborts = "abort";

/// Sets the scene in a new fight. It may point `reader`, which starts as player 1, at a helper.
using Scene = std::function<void(ScriptRig& rig, gmChara*& reader)>;

/// Compiles the expressions into player 1's script and evaluates them in order.
void expectValues(const Scene& scene, const std::vector<Case>& cases);
void expectValues(const std::vector<Case>& cases);
