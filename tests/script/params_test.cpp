/*
 * Stores lists of script values in vxParams and reads them back, either one component at a time
 * through find() and its typed forms or several at once into the caller's variables through
 * read().
 */
#include "script/params.h"

#include <gmock/gmock.h>

#include <array>

#include "scriptimage/value_codes.h"

namespace {

using testing::ElementsAre;

TEST(Params, ComponentsConvertToWhatIsAskedFor) {
  vxParams params;
  params.set(Param::Value, std::array{vxParam(-2.9f), vxParam(3), vxParam(), vxParam(0.5f)});
  // Fractions are cut toward zero, so -2.9 gives -2 and 0.5 reads as false. The undefined third
  // component still counts as present and gives 0, while index 4 is past the end and gives
  // nullopt.
  EXPECT_EQ(params.findInt(Param::Value), -2);
  EXPECT_EQ(params.findFloat(Param::Value, 1), 3.0f);
  EXPECT_EQ(params.find<HitTypeCode>(Param::Value, 1), HitTypeCode::Trip);
  EXPECT_EQ(params.findInt(Param::Value, 2), 0);
  EXPECT_EQ(params.find<bool>(Param::Value, 3), false);
  EXPECT_EQ(params.findInt(Param::Value, 4), std::nullopt);
  EXPECT_EQ(params.findInt(Param::Time), std::nullopt);
}

TEST(Params, ReadingLeavesAloneWhatIsNotGiven) {
  vxParams params;
  params.set(Param::Pos, std::array{vxParam(), vxParam(2.5f)});
  float first = 7;
  std::array rest = {7, 7};

  EXPECT_FALSE(params.read(Param::Time, first, rest));
  EXPECT_FALSE(params.read(ifDefined(Param::Pos), first, rest));
  EXPECT_EQ(first, 7);
  // Pos is present though its first component is undefined, so `first` becomes 0; rest[1] has no
  // third component and keeps its 7.
  EXPECT_TRUE(params.read(Param::Pos, first, rest));
  EXPECT_EQ(first, 0);
  EXPECT_THAT(rest, ElementsAre(2, 7));
}

TEST(Params, ALaterListReplacesAnEarlierOneAndAnEmptyOneIsAbsent) {
  vxParams params;
  params.set(Param::Pos, std::array{vxParam(1), vxParam(2)});
  params.set(Param::Time, std::array{vxParam(3)});
  params.set(Param::Pos, std::array{vxParam(4)});
  params.set(Param::Time, {});
  EXPECT_EQ(params.findInt(Param::Pos), 4);
  EXPECT_EQ(params.findInt(Param::Pos, 1), std::nullopt);
  EXPECT_FALSE(params.has(Param::Time));
  EXPECT_FALSE(params.has(ifDefined(Param::Time)));
}

}  // namespace
