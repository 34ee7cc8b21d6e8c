#include "script/code.h"

#include "scriptimage/image_format.h"

uint16_t vxWordReader::word() {
  const auto words = take(1);
  return words.empty() ? vxEND : words.front();
}

int vxWordReader::stateNumber() {
  const uint16_t low = word();
  return joinWords(low, word());
}

std::vector<vxCodeLine> vxWordReader::lines() {
  std::vector<vxCodeLine> result;
  for (auto length = word(); length != vxEND; length = word()) {
    const auto words = take(length);
    result.push_back(words.empty() ? vxCodeLine{0, {}, true}
                                   : vxCodeLine{words.front(), words.subspan(1)});
  }
  return result;
}

std::span<const uint16_t> vxWordReader::take(size_t count) {
  if (count > rest_.size()) {
    ok_ = false;
    return rest_ = {};
  }
  const auto words = rest_.first(count);
  rest_ = rest_.subspan(count);
  return words;
}
