#pragma once

#include "converter/line_compiler.h"

namespace drunvik {

/// An operand that is not made with operators: a number, or a trigger with its redirection.
bool compilePrimary(LineCompiler& line);

}  // namespace drunvik
