#pragma once

#include <cstdint>

#include "converter/line_compiler.h"
#include "scriptimage/controllers.h"

namespace drunvik {

/// Compiles what follows the head of a trigger or parameter line of `controller`. False, without a
/// message, if the controller takes no such parameter or the value does not fit its form.
bool compileControllerLine(LineCompiler& line, Controller controller, uint16_t lineKind);

}  // namespace drunvik
