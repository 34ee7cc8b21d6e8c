/*
 * Turns script evaluation into text that tests can compare. probe() writes a controller whose
 * handler slot the rig points at reportParams, and run() returns what those handlers appended to
 * the shared `reported` string. Since that string and vxCtrlTable are global, one run must finish
 * before another starts.
 */
#include "script_rig.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

constexpr int kFirstCaseState = 10000;

std::string reported;

void report(const std::string& text) { reported += (reported.empty() ? "" : " ") + text; }

int reportParams(vxEnv* env) {
  report(describe(env->params.values(Param::Params)));
  return kContinue;
}

}  // namespace

std::string describe(vxParam value) {
  if (value.isInt()) return std::to_string(value.toInt());
  if (!value.isFloat()) return value.isDefined() ? "omitted" : kUndefined;
  std::ostringstream text;
  text << value.toFloat() << 'f';
  return text.str();
}

std::string describe(std::span<const vxParam> values) {
  std::string text;
  for (const vxParam value : values) text += (text.empty() ? "" : ",") + describe(value);
  return text;
}

std::string probe(const std::string& values, const std::string& lines) {
  // The params line comes last so that it wins over one in `lines`.
  return "[State 0, probe]\ntype = DisplayToClipboard\n" + lines + "\nparams = " + values + "\n";
}

ScriptRig::ScriptRig(const FightSetup& setup) : FightRig(setup) {
  vxCtrlTable[indexOf(Controller::DisplayToClipboard)] = reportParams;
}

// The copy was taken before the constructor's body replaced the handler.
ScriptRig::~ScriptRig() { vxCtrlTable = realHandlers_; }

bool ScriptRig::enter(gmChara& chara, int stateNo) {
  return chara.script->enterState(prepare(chara), stateNo);
}

std::string ScriptRig::run(gmChara& chara, int stateNo) {
  reported.clear();
  if (!chara.script->runStateControllers(prepare(chara), stateNo)) report(kAborts);
  return reported;
}

vxEnv* ScriptRig::prepare(gmChara& chara) {
  // Refreshed before each call, because a test may change the state owner between two calls.
  chara.script->stateOwner = chara.stateOwner.live();
  chara.env.self = &chara;
  chara.env.stack = stack_;
  return &chara.env;
}

// Each case gets a state of its own, so one that aborts does not stop the others, but they share
// one rig and later cases see earlier assignments.
void expectValues(const Scene& scene, const std::vector<Case>& cases) {
  std::string states;
  int stateNo = kFirstCaseState;
  for (const Case& each : cases) {
    states += "[Statedef " + std::to_string(stateNo++) + "]\n" + probe(each.expression);
  }

  ScriptRig rig(states);
  gmChara* reader = &rig.p1();
  scene(rig, reader);
  stateNo = kFirstCaseState;
  for (const Case& each : cases) {
    EXPECT_EQ(rig.run(*reader, stateNo++), each.expected) << each.expression;
  }
}

void expectValues(const std::vector<Case>& cases) {
  expectValues([](ScriptRig&, gmChara*&) {}, cases);
}
