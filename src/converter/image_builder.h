#pragma once

#include <string>

#include "converter/code_emitter.h"
#include "converter/string_table.h"

namespace drunvik {

/// The image in the making, which the readers of all source files add to in turn.
struct ImageBuilder {
  /// Closes the code and gives all that follows the header. It logs the code's size and the
  /// strings.
  std::string finish();

  StringTable strings;
  CodeEmitter code;
};

}  // namespace drunvik
