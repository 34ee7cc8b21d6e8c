#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "script/code.h"
#include "script/params.h"
#include "script/value.h"

class gmChara;
class vxStringTable;

/// Whom the next trigger reads.
enum vxRedirectKind : int {
  vxREDIRECT_NONE,
  vxREDIRECT_PARENT,
  vxREDIRECT_ROOT,
  vxREDIRECT_HELPER,
  vxREDIRECT_HELPER_ID,
  vxREDIRECT_TARGET,
  vxREDIRECT_TARGET_ID,
  vxREDIRECT_PARTNER,
  vxREDIRECT_ENEMY,
  vxREDIRECT_ENEMY_ID,
  vxREDIRECT_ENEMYNEAR,
  vxREDIRECT_ENEMYNEAR_ID,
  vxREDIRECT_PLAYERID,
};

/// How many of a character's variables expressions can reach. The arrays themselves are longer.
constexpr int kScriptVarCount = 60;
constexpr int kScriptFVarCount = 40;

/// The context that script code runs in. Every character, root or helper, has its own.
/// A controller handler uses `params`, `getSelf`, `getString` and `stateChanged`, nothing else.
class vxEnv {
 public:
  vxEnv();
  vxEnv(const vxEnv&) = delete;
  vxEnv& operator=(const vxEnv&) = delete;

  gmChara* getSelf() const { return self; }

  /// A text of the script whose code runs, or the empty string. Only the index's low word counts.
  std::string_view getString(int index) const;

  /// Forgets the persistence counts, the redirection and the parameters.
  void reset();

  /// Runs a line on an emptied stack and leaves its values there. False when the line aborts.
  bool runCodeBlock(const vxCodeLine& line);

  /// Runs parameter lines into `params`, in place of what it held. False when one aborts.
  bool evaluateParams(std::span<const vxCodeLine> lines);

  /// Consumes the redirection and returns the character it names, or `self` without one. Null
  /// unless that character is alive in the current fight.
  gmChara* resolveRedirect();

  void clearRedirect() {
    redirectKind = vxREDIRECT_NONE;
    redirectArg = 0;
  }

  /// The strings of the script whose code runs, which in a custom state is the state owner's.
  const vxStringTable* strings = nullptr;
  /// The value stack, lent by whoever runs code, and how many values the last line left.
  std::span<vxParam> stack;
  size_t depth = 0;

  /// The state whose controllers run.
  int stateNo = 0;
  /// Set by a controller that requests a state.
  bool stateChanged = false;
  /// The running controller's id word, and its position in the state.
  uint16_t ctrlType = 0;
  size_t ctrlIndex = 0;
  /// How often each controller's triggers have held since the state was entered.
  std::vector<uint32_t> persistCount;
  vxParams params;

  vxRedirectKind redirectKind = vxREDIRECT_NONE;
  int redirectArg = 0;

  gmChara* self = nullptr;
  /// While set, only controllers that carry `IgnoreHitPause` run.
  bool inHitPause = false;
};
