/*
 * Reads state records into two maps keyed by state number, one for statedefs and one for
 * controllers, and looks them up there. The format nests two lists, each closed by vxEND: load
 * walks the records, and readControllers walks the controllers inside one of them.
 */
#include "script/state_table.h"

#include <algorithm>
#include <utility>

#include "scriptimage/image_format.h"

namespace {

std::vector<vxControllerRecord> readControllers(vxWordReader& reader) {
  std::vector<vxControllerRecord> controllers;
  for (auto id = reader.word(); id != vxEND; id = reader.word()) {
    const auto lines = reader.lines();
    // For the kinds trigger, trigger, parameter, trigger the split falls at index 2, which gives
    // two triggers and two parameters.
    const auto split = std::ranges::find_if_not(lines, isTriggerLine, &vxCodeLine::kind);
    controllers.push_back({id, {lines.begin(), split}, {split, lines.end()}});
  }
  return controllers;
}

template <typename Record>
const Record* findIn(const std::map<int, Record>& records, int stateNo) {
  const auto entry = records.find(stateNo);
  // The pointer leads into the map itself, so it is good only until the next load.
  return entry == records.end() ? nullptr : &entry->second;
}

}  // namespace

bool vxStateTable::load(vxWordReader& reader) {
  statedefs_.clear();
  controllers_.clear();
  for (auto kind = reader.word(); kind != vxEND; kind = reader.word()) {
    const int stateNo = reader.stateNumber();
    if (kind == vxREC_STATEDEF) {
      auto lines = reader.lines();
      // A record cut short must not replace an earlier whole one for the same state.
      if (reader.ok()) statedefs_[stateNo] = std::move(lines);
    } else if (kind == vxREC_STATE) {
      auto controllers = readControllers(reader);
      if (reader.ok()) controllers_[stateNo] = std::move(controllers);
    } else {
      return false;
    }
  }
  return reader.ok();
}

const std::vector<vxCodeLine>* vxStateTable::findStatedef(int stateNo) const {
  return findIn(statedefs_, stateNo);
}

const std::vector<vxControllerRecord>* vxStateTable::findControllers(int stateNo) const {
  return findIn(controllers_, stateNo);
}
