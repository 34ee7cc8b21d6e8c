#pragma once

#include <string>
#include <vector>

#include "sandbox.h"
#include "targets.h"

/// The inputs that fuzzing `target` starts from. `sandbox` must be new, and is left shrunk.
std::vector<std::string> makeSeeds(const Target& target, Sandbox& sandbox);
