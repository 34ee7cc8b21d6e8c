/*
 * Guards the numbering of the script word lists against accidental change. The first test hashes
 * the names in a leading part of each list, so a rename, removal or insertion there fails while an
 * addition at the end passes. The others compare single enum values and check that the constant
 * keys divide up the slot list without gaps.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "scriptimage/constants.h"
#include "scriptimage/controller_params.h"
#include "scriptimage/controllers.h"
#include "scriptimage/hit_vars.h"
#include "scriptimage/opcodes.h"
#include "scriptimage/statedef_params.h"
#include "scriptimage/trigger_words.h"

namespace {

/// FNV-1a over the first `count` names, so that appending to a list changes nothing.
template <typename List, typename Name = std::identity>
uint32_t fingerprint(const List& list, size_t count, Name name = {}) {
  uint32_t hash = 2166136261;
  for (size_t index = 0; index < count; ++index) {
    // The space ends each name, so moving a letter between neighbours, as in "ab c" and "a bc",
    // still alters the hash.
    for (const char c : std::string(std::invoke(name, list.at(index))) + ' ') {
      hash = (hash ^ static_cast<uint8_t>(c)) * 16777619;
    }
  }
  return hash;
}

TEST(Vocabulary, NumbersInStoredImagesNeverMove) {
  EXPECT_EQ(fingerprint(kOpcodes, 193, &OpcodeInfo::name), 0x42269363u);
  EXPECT_EQ(fingerprint(kControllerKeywords, 87), 0x9763C6F3u);
  EXPECT_EQ(fingerprint(kParamKeywords, 232), 0xB7E79A97u);
  EXPECT_EQ(fingerprint(kStatedefParamKeywords, 13), 0x47C210E8u);
  EXPECT_EQ(fingerprint(kHitVarKeywords, 34), 0x57F70D74u);
  EXPECT_EQ(fingerprint(kConstantKeys, 46, &ConstantKey::keyword), 0x89B3A622u);
  EXPECT_EQ(fingerprint(kConstantSlotKeywords, 58), 0x64ADC8F5u);
}

TEST(Vocabulary, IdsCountFromTheBaseOfTheirList) {
  EXPECT_EQ(static_cast<int>(Trigger::Physics), 372);
  EXPECT_EQ(static_cast<int>(Controller::Width), 598);
  EXPECT_EQ(static_cast<int>(StatedefParam::VelSet), 780);
  EXPECT_EQ(static_cast<int>(Param::Z), 1255);
}

TEST(Vocabulary, ConstantKeysFillEverySlotOnce) {
  int slot = 0;
  for (const ConstantKey& key : kConstantKeys) {
    EXPECT_EQ(static_cast<int>(key.firstSlot), slot) << key.keyword;
    // A key at slot 0 with two values obliges the next to start at 2, so a gap or overlap fails at
    // the key that follows it.
    slot += key.valueCount;
  }
  EXPECT_EQ(slot, std::ssize(kConstantSlotKeywords));
}

}  // namespace
