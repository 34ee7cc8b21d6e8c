#include <array>
#include <span>

#include "chara/chara.h"
#include "platform/console.h"
#include "platform/process.h"
#include "script/script.h"

namespace {

/// How many times one step may follow a state change before the script is taken to be stuck.
constexpr int stateLoopLimit = 2048;

constexpr size_t kRoundStartStackSize = 128;

// No character's states run inside another's, so all can share one value stack.
std::array<vxParam, 256> valueStack;

}  // namespace

// A state change that this state asks for waits for the first step.
void gmChara::runRoundStartState() {
  env.stack = std::span(valueStack).first(kRoundStartStackSize);
  env.stateChanged = false;
  env.inHitPause = false;
  env.clearRedirect();
  enterState(kStateRoundStart);
  runState(kStateRoundStart);
}

void gmChara::stepStates() {
  if (!script) return;
  env.stack = valueStack;
  env.stateChanged = false;

  // These still see the `inHitPause` of the previous step.
  runState(kStateFrameBegin);
  if (!isHelper()) {
    if (isInOwnStates()) runState(kStateOwnStatesOnly);
    runState(kStateAlways);
  }
  if (canMove() && keyCtrl && isInOwnStates()) runState(kStateCommands);

  env.inHitPause = hitPauseTime != 0;
  if (canMove() || stepInPause) runCurrentState();
  // The state may have started a pause itself, so the question is asked again.
  if (!canMove()) sysVar[kPosFreezeSysVar] = vxParam(1);
  runState(kStateFrameEnd);
}

void gmChara::runCurrentState() {
  for (int pass = 0;; ++pass) {
    if (stateNo != requestedStateNo) {
      stateTime = 0;
      prevStateNo = stateNo;
      stateNo = requestedStateNo;
      enterState(stateNo);
    } else if (hitPauseTime == 0) {
      stateTime = wrapAdd(stateTime, 1);
    }
    env.stateChanged = false;
    runState(stateNo);

    const bool changed = env.stateChanged;
    if (changed && stepInPause) {
      stepInPause = false;
      return;
    }
    if (changed && requestedStateNo == stateNo) {
      enterState(stateNo);
      // Either way, the next pass runs at time 0.
      stateTime = hitPauseTime == 0 ? -1 : 0;
    }
    if (pass == stateLoopLimit) {
      console::print("スクリプトがループしまくりにゃ\nStateNo:%d\n", stateNo);
      fatalExit();
    }
    if (!changed) return;
  }
}

// The script is shared with helpers, so it is told whose states to use before every call.
void gmChara::enterState(int number) {
  script->stateOwner = stateOwner.live();
  script->enterState(&env, number);
}

void gmChara::runState(int number) {
  script->stateOwner = stateOwner.live();
  script->runStateControllers(&env, number);
}
