#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "script/constants.h"
#include "script/info.h"
#include "script/state_table.h"
#include "script/string_table.h"

class gmChara;
class vxEnv;

/// A character's loaded script image, shared by a root and its helpers.
///
/// Before entering or running a state, the caller sets `stateOwner` here, and `self`, `stack` and
/// `inHitPause` in the context.
class vxScript {
 public:
  vxScript() = default;
  vxScript(const vxScript&) = delete;
  vxScript& operator=(const vxScript&) = delete;

  /// Loads a whole image file, which need not outlive the call. False when the image is refused or
  /// damaged; what was read before the damage stays usable. Nothing is printed.
  bool load(std::string_view image);

  /// Resets the context, evaluates the state's statedef and applies it to the character. False,
  /// with nothing applied, when there is no such statedef or one of its lines aborts.
  bool enterState(vxEnv* env, int stateNo) const;

  /// Runs the state's controllers once. From state -1 up, the run ends at the first controller
  /// that sets `stateChanged`. False when the state has no controllers or the run was abandoned.
  bool runStateControllers(vxEnv* env, int stateNo) const;

  /// The character whose script serves the states from 0 up, or null for this script's own. As
  /// helpers share the script, it means something during one call only.
  const gmChara* stateOwner = nullptr;
  vxStringTable strings;
  vxInfo info;
  vxConstants constants;
  vxStateTable states;

 private:
  /// Points the context at the strings of the script that serves a state, and returns its states.
  const vxStateTable& selectTables(vxEnv* env, int stateNo) const;

  /// The checked code of every line, which the lines of `states` point into.
  std::vector<uint16_t> program_;
};
