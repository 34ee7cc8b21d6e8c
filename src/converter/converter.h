#pragma once

#include <span>
#include <string>

namespace drunvik {

/// The exit statuses of `run`.
enum ExitStatus : int {
  kSuccess = 0,
  kBadUsage = 1,
  kBadDefinition = -1,
  kBadConstants = -2,
  kBadStates = -3,
  kCannotWrite = -4,
};

/// The whole of Drunvik: compiles the character `arguments[0]` into the image `arguments[1]`,
/// logging to the console. The folders chars and data are looked for in the working directory, and
/// data/core.cns must exist. Nothing is kept between calls.
int run(std::span<const std::string> arguments);

}  // namespace drunvik
