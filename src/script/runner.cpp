#include <span>

#include "script/controller_table.h"
#include "script/env.h"
#include "script/script.h"

namespace {

/// Lower states run all their controllers, whatever state those request.
constexpr int kLowestInterruptibleState = -1;
constexpr size_t kControllerSlotMask = 0xFF;

enum class Outcome { Holds, Fails, Aborts };

Outcome testLine(vxEnv* env, const vxCodeLine& line) {
  if (!env->runCodeBlock(line) || env->depth == 0) return Outcome::Aborts;
  return env->stack[env->depth - 1].isTrue() ? Outcome::Holds : Outcome::Fails;
}

/// Every TriggerAll line must hold, and then all lines of one numbered group, if there are groups.
/// Lines that can no longer change the outcome do not run.
Outcome testTriggers(vxEnv* env, const vxControllerRecord& controller) {
  const std::span lines = controller.triggers;
  if (lines.empty()) return controller.parameters.empty() ? Outcome::Fails : Outcome::Aborts;

  for (auto line = lines.begin(); line != lines.end();) {
    const uint16_t group = line->kind;
    const auto groupGoesOn = [&] { return line != lines.end() && line->kind == group; };
    const Outcome outcome = testLine(env, *line++);
    if (outcome == Outcome::Holds) {
      if (line == lines.end() || (group != vxLINE_TRIGGERALL && !groupGoesOn())) return outcome;
    } else if (outcome == Outcome::Aborts || group == vxLINE_TRIGGERALL) {
      return outcome;
    } else {
      while (groupGoesOn()) ++line;
    }
  }
  return Outcome::Fails;
}

/// Only the parameter's presence counts, so `IgnoreHitPause = 0` passes too.
bool passesHitPause(const vxEnv* env) {
  return !env->inHitPause || env->params.has(Param::IgnoreHitPause);
}

/// Counts this firing. `Persistent = 0` passes the first one since the state was entered, and
/// `Persistent = n` the first of every n. The special states have no persistence.
bool passesPersistence(vxEnv* env) {
  if (env->stateNo < 0) return true;
  if (env->ctrlIndex >= env->persistCount.size()) env->persistCount.resize(env->ctrlIndex + 1);
  const uint32_t earlierFirings = env->persistCount[env->ctrlIndex]++;

  const int period = env->params.findInt(Param::Persistent).value_or(1);
  if (period == 0) return earlierFirings == 0;
  return period < 0 || earlierFirings % static_cast<uint32_t>(period) == 0;
}

bool dispatch(vxEnv* env) {
  const size_t slot = env->ctrlType & kControllerSlotMask;
  return slot < vxCtrlTable.size() && vxCtrlTable[slot] && vxCtrlTable[slot](env) != kStopState;
}

/// False when the state's run must end.
bool runController(vxEnv* env, const vxControllerRecord& controller) {
  env->ctrlType = controller.id;
  env->clearRedirect();
  const Outcome outcome = testTriggers(env, controller);
  if (outcome != Outcome::Holds) return outcome == Outcome::Fails;

  // Parameters come before the gates: their assignments happen even if the handler is held back.
  if (!env->evaluateParams(controller.parameters)) return false;
  if (!passesHitPause(env) || !passesPersistence(env)) return true;
  return dispatch(env);
}

}  // namespace

bool vxScript::runStateControllers(vxEnv* env, int stateNo) const {
  const auto* controllers = selectTables(env, stateNo).findControllers(stateNo);
  if (!controllers) return false;

  env->stateNo = stateNo;
  env->stateChanged = false;
  env->ctrlIndex = 0;
  for (const vxControllerRecord& controller : *controllers) {
    if (!runController(env, controller)) return false;
    ++env->ctrlIndex;
    if (env->stateChanged && stateNo >= kLowestInterruptibleState) break;
  }
  return true;
}
