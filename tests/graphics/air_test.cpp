/*
 * Feeds lines of action text to the reader and checks the frames, boxes and console messages that
 * come out. Each call of read opens an action under a fresh number and returns it, so one test can
 * read several bodies without mixing them. The tests go from durations and effects through bad
 * lines and box lists to limits on size, changes of sprite archive and the binary image.
 */
#include "graphics/air.h"

#include <gmock/gmock.h>

#include <climits>

#include "art.h"
#include "graphics/sprite_archive.h"
#include "platform/console.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Air : public testing::Test {
 protected:
  Air() {
    sprites.loadFromStream(pack::encodeSpriteArchive({letterSprite(0, 0, "a")}));
    air.setSpriteArchive(&sprites);
  }

  /// Reads `lines` as the body of a new action.
  const gmAirAnime& read(const std::string& lines) {
    // The number has to be new each time, because findAction returns the first action with a
    // number and would otherwise give back an older body.
    readTextLinesFromStream(air, "[Begin Action " + std::to_string(++actionNo) + "]\n" + lines);
    return *air.findAction(actionNo);
  }

  // Collects one field of all frames in order, so that a test can compare a whole column of an
  // action at once.
  template <typename Field>
  static std::vector<Field> each(const gmAirAnime& action, Field gmAirElement::*field) {
    std::vector<Field> values;
    for (const gmAirElement& frame : action.elements) values.push_back(frame.*field);
    return values;
  }

  console::Capture output;
  gmSpriteArchive sprites;
  gmAir air;
  int actionNo = 0;
};

TEST_F(Air, AddsUpTheDurationsOfFrames) {
  const gmAirAnime& action =
      read("-1,2, -3,4, 5\nLOOPSTART\n0,1,0,0,0\n0,2,0,0,-1\n0,0,0,0,2147483647");
  // End ticks are running sums. A duration of 0 counts as 1, giving 6, and -1 counts as 65535,
  // giving 65541. The last sum would overflow and stays at INT_MAX.
  EXPECT_THAT(each(action, &gmAirElement::endTick), ElementsAre(5, 6, 65541, INT_MAX));
  EXPECT_EQ(action.loopStart, 1);
  const gmAirElement& first = action.elements[0];
  EXPECT_THAT((std::array{first.group, first.image, first.x, first.y}), ElementsAre(-1, 2, -3, 4));
}

TEST_F(Air, ReadsFlipsAndColourEffects) {
  // The five numbers are horizontal flip, vertical flip, mode, destination weight and source
  // weight. In the long number, 4294967297 is 2^32 + 1: it is held at 255 instead of wrapping to
  // 1, and a D without digits gives 0. A flip of 0 ends the reading silently, so the A behind it
  // has no effect, while an unknown letter is reported and the A still counts.
  const struct {
    std::string tail;
    std::array<int, 5> flipsAndBlend;
    std::string message;
  } cases[] = {
      {",H", {1, 0, BLEND_COPY, 0, 0}},
      {", vh, A1", {1, 1, BLEND_ADD, 128, 255}},
      {",,a8", {0, 0, BLEND_ADD, 255, 255}},
      {",V,s", {0, 1, BLEND_SUB, 255, 255}},
      {",,S1", {0, 0, BLEND_SUB, 128, 255}},
      {",,AS80D160", {0, 0, BLEND_ADD, 160, 80}},
      {",,as4294967297d", {0, 0, BLEND_ADD, 0, 255}},
      {",0,A", {}},
      {",,asx", {}, "色エフェクトの指定が変です。[asx]\n"},
      {",X,A", {0, 0, BLEND_ADD, 255, 255}, "反転はH,V,HVで書いて下さい\n"},
  };
  for (const auto& [tail, flipsAndBlend, message] : cases) {
    output.clear();
    const gmAirElement& frame = read("0,0,0,0,5" + tail).elements.at(0);
    EXPECT_EQ((std::array<int, 5>{frame.flipH, frame.flipV, frame.blendMode, frame.blendDest,
                                  frame.blendSource}),
              flipsAndBlend)
        << tail;
    EXPECT_EQ(output.text(), message);
  }
}

TEST_F(Air, DropsABadLineAndGoesOnWithTheSameAction) {
  const std::pair<std::string, std::string> cases[] = {
      {"  ", "文法エラー\n"},
      {"[Remark]", "beginがありません。\n"},
      {"[Begin Act 1]", "beginの後にactionがありません。\n"},
      {"[Begin Action 2147483648]", "Action番号の指定が変です。\n"},
      {"[Begin Action 500", "]がありません。\n"},
      {"[Begin Action -1]", ""},
      {"[5]", ""},
      {"Name = 3", ""},
      {"0,0,0,0", ""},
  };
  for (const auto& [line, message] : cases) {
    output.clear();
    // The good frame after the bad line has to land in the action that was open before it, so a
    // faulty header neither closes that action nor opens another.
    EXPECT_EQ(read(line + "\n0,0,0,0,1").elementCount(), 1) << line;
    EXPECT_EQ(output.text(), message);
  }
}

TEST_F(Air, IgnoresLinesBeforeTheFirstActionAndFindsTheFirstOfTwins) {
  readTextLinesFromStream(air, "loopstart\n0,0,0,0,1\n[begin action 5]\n[Begin Action 5]");
  // findAction takes an action's number, getAction its place in the file. Both twins are kept, but
  // only the first can be found by number.
  EXPECT_EQ(air.findAction(5), air.getAction(0));
  EXPECT_NE(air.getAction(1), nullptr);
  EXPECT_EQ(air.getAction(2), nullptr);
  EXPECT_FALSE(air.hasAction(0));
}

TEST_F(Air, ADefaultBoxListLastsUntilAOneFrameListOrANewAction) {
  // A header without Default serves one frame and also ends the default of its own kind, so the
  // fourth frame has no Clsn1 while Clsn2 goes on. A plain Clsn line belongs to the latest header.
  // Box 0 of the short list lacks a number and stays zero, and box 2 lies outside the list of two.
  const gmAirAnime& action = read(R"(Clsn2Default: 1
      Clsn2[0] = 10, -20, -10, 20
      Clsn1Default: 1
      Clsn[0] = 1,2,3,4
      0,0,0,0,1
      0,0,0,0,1
      Clsn1: 2
      Clsn1[1] = 5,6,7,8
      Clsn1[0] = 9,9,9
      Clsn1[2] = 9,9,9,9
      0,0,0,0,1
      0,0,0,0,1)");
  using Boxes = std::vector<sRECT>;
  EXPECT_THAT(
      each(action, &gmAirElement::clsn1),
      ElementsAre(Boxes{{1, 2, 3, 4}}, Boxes{{1, 2, 3, 4}}, Boxes{{}, {5, 6, 7, 8}}, Boxes{}));
  // The box was written with its right edge first; reading swaps the edges so that left is the
  // smaller.
  EXPECT_THAT(each(action, &gmAirElement::clsn2), testing::Each(Boxes{{-10, -20, 10, 20}}));
  EXPECT_EQ(action.elements[0].clsn1Corners,
            (std::vector<sVECTOR>{{1, 2, 1}, {3, 2, 1}, {3, 4, 1}, {1, 4, 1}}));
  EXPECT_THAT(read("0,0,0,0,1").elements[0].clsn2, IsEmpty());
}

TEST_F(Air, IgnoresAHeaderForTooManyBoxes) {
  const gmAirAnime& action =
      read("Clsn1: 4096\nClsn1: 4097\nClsn1Default: 4294967297\n0,0,0,0,1\n0,0,0,0,1");
  EXPECT_THAT(each(action, &gmAirElement::clsn1), ElementsAre(testing::SizeIs(4096), IsEmpty()));
}

TEST_F(Air, AShortFileCannotFillTheMemoryWithBoxes) {
  // Copying the default list to each frame would make over four million boxes from a few kilobytes
  // of text. The frames are all kept, but late ones go without boxes.
  std::string lines = "Clsn2Default: 4096\n";
  for (int frame = 0; frame < 1000; ++frame) lines += "9,9,0,0,1\n";
  const gmAirAnime& action = read(lines);
  ASSERT_EQ(action.elementCount(), 1000);
  EXPECT_EQ(action.elements.front().clsn2.size(), 4096U);
  EXPECT_THAT(action.elements.back().clsn2, IsEmpty());
}

TEST_F(Air, AFrameReadWithoutItsSpriteNeverGetsCorners) {
  const gmAirElement& frame = read("Clsn2: 1\n0,9,0,0,1").elements[0];
  EXPECT_EQ(frame.sprite, nullptr);

  gmSpriteArchive other;
  other.loadFromStream(pack::encodeSpriteArchive({letterSprite(0, 9, "b")}));
  // The new archive supplies the missing sprite, and taking the archive away again leaves that
  // sprite in place. The corners are not made up for later: the frame keeps its box but has none.
  air.setSpriteArchive(&other);
  air.setSpriteArchive(nullptr);
  EXPECT_EQ(frame.sprite, other.getSprite(0));
  EXPECT_EQ(frame.clsn2.size(), 1U);
  EXPECT_THAT(frame.clsn2Corners, IsEmpty());
}

TEST_F(Air, SurvivesTheRoundTripThroughItsBinaryImage) {
  read("0,0,0,0,1");
  read("0,0,0,0,1\nloopstart\nClsn2: 1\nClsn2[0] = 1,2,3,4\n5,6,7,8,9,H,as1d2");
  const std::string image = air.writeBin();
  // Besides 6 bytes and two numbers at the front, there are three numbers for each of the 2
  // actions, twelve for each of the 3 frames and four for the one box: 6 + 4 * 48 = 198 bytes.
  EXPECT_EQ(image.size(), 6U + 4 * (2 + 2 * 3 + 3 * 12 + 4));

  gmAir copy;
  ASSERT_TRUE(copy.readBin(image));
  EXPECT_EQ(copy.writeBin(), image);
  // The copy has no sprite archive, yet its box gets corners, unlike a box read from text for a
  // frame without a sprite.
  EXPECT_EQ(copy.findAction(2)->elements[1].clsn2Corners.size(), 4U);
  EXPECT_FALSE(gmAir().readBin(patched(image, 6, 1)));
  EXPECT_FALSE(gmAir().readBin(patched(image, 22, INT_MAX)));

  // One missing byte makes the read fail, but the actions that were complete before the cut
  // remain; the damaged one is not added.
  gmAir cut;
  EXPECT_FALSE(cut.readBin(image.substr(0, image.size() - 1)));
  EXPECT_TRUE(cut.hasAction(1));
  EXPECT_FALSE(cut.hasAction(2));
}

}  // namespace
