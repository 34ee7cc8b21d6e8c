#pragma once

#include <array>

#include "script/env.h"
#include "scriptimage/controllers.h"

/// A handler's result: go on with the state's next controller.
constexpr int kContinue = 1;
/// A handler's result: abandon the state's remaining controllers for this run.
constexpr int kStopState = 0;

/// Carries out a controller whose triggers hold, with its parameters evaluated in `env->params`.
using vxCtrlHandler = int (*)(vxEnv* env);

/// The handler of each controller, at `indexOf(Controller)`. The controllers fill it at start-up;
/// a controller whose slot is empty ends its state's run.
inline std::array<vxCtrlHandler, kControllerCount> vxCtrlTable = {};
