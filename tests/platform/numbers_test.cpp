/*
 * Pins down the results for awkward numbers: text that is only partly a number, values that no int
 * holds, and reads past the end of the data.
 */
#include "platform/numbers.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <utility>

#include "platform/byte_reader.h"
#include "platform/random.h"

namespace {

// Digits beyond the range wrap as 32 bits do: 4294967297 is 2^32 + 1 and gives 1.
TEST(Numbers, IntsParseTheirLeadingDigitsAndWrap) {
  const std::pair<std::string_view, int> cases[] = {
      {"", 0},          {"x1", 0},  {" \t-7", -7},           {"+12ab", 12},
      {"3.9", 3},       {"- 3", 0}, {"2147483648", INT_MIN}, {"-2147483648", INT_MIN},
      {"4294967297", 1}};
  for (const auto& [text, value] : cases) EXPECT_EQ(parseInt(text), value) << text;
}

TEST(Numbers, FloatsArePlainDecimals) {
  const std::pair<std::string_view, float> cases[] = {
      {"1.5", 1.5f}, {" -.25x", -0.25f}, {"+3", 3},  {"2e2", 200}, {"2e", 2},         {"1,5", 1},
      {"0x10", 0},   {"inf", 0},         {"nan", 0}, {"", 0},      {"1e60", INFINITY}};
  for (const auto& [text, value] : cases) EXPECT_EQ(parseFloat(text), value) << text;
}

TEST(Numbers, FloatsThatNoIntHoldsGiveIntMinUnlessClampedFirst) {
  EXPECT_EQ(truncToInt(-2.9), -2);
  EXPECT_EQ(truncToInt(2147483647.5), INT_MAX);
  for (const double value : {2147483648.0, -1e30, double{NAN}}) {
    EXPECT_EQ(truncToInt(value), INT_MIN);
  }
  EXPECT_EQ(clampToInt(1e30, 0, 255), 255);
  EXPECT_EQ(clampToInt(NAN, 0, 255), 0);
}

TEST(Random, EveryRunDrawsTheSameSequence) {
  // The braces fix the order of the three calls. Any earlier draw in the same process would shift
  // the numbers.
  EXPECT_THAT((std::array{nextRandom(), nextRandom(), nextRandom()}),
              testing::ElementsAre(16838, 5758, 10113));
}

TEST(ByteReader, ReadsZerosPastTheEndAndRemembersIt) {
  ByteReader reader("\x01\x02\xFE\xFF\x07");
  EXPECT_EQ(reader.u16(), 0x0201);
  EXPECT_EQ(reader.i16(), -2);
  EXPECT_TRUE(reader.ok());
  // Only the byte 07 is left, and the three missing ones above it read as zero.
  EXPECT_EQ(reader.u32(), 7U);
  reader.seek(0);
  EXPECT_FALSE(reader.ok());
  // Adding 2 to a start of SIZE_MAX would wrap round to a small number.
  EXPECT_EQ(ByteReader("abc", SIZE_MAX).bytes(2), "");
}

}  // namespace
