#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "script/code.h"

struct vxControllerRecord {
  uint16_t id = 0;
  std::vector<vxCodeLine> triggers;
  /// Every line from the first that is no trigger line.
  std::vector<vxCodeLine> parameters;
};

/// A script's states by number. The definition written last wins, for a state's statedef and for
/// its controllers separately.
class vxStateTable {
 public:
  /// Reads the state records. False at a damaged one; those before it stay usable.
  bool load(vxWordReader& reader);

  /// Null when the script has none for that state.
  const std::vector<vxCodeLine>* findStatedef(int stateNo) const;
  const std::vector<vxControllerRecord>* findControllers(int stateNo) const;

 private:
  std::map<int, std::vector<vxCodeLine>> statedefs_;
  std::map<int, std::vector<vxControllerRecord>> controllers_;
};
