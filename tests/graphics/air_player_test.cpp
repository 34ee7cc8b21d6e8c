/*
 * Plays small actions, written as text below, and checks where the player stands after a number of
 * ticks, what it answers about elements, and what it draws. The fixture loads one two-letter
 * sprite, hands it to the action list and then reads the actions. Tests of timing compare a frame
 * index, a tick and an animation time; tests of drawing compare the screen as letters, and each
 * takeDrawing also clears the screen for the next step.
 */
#include "graphics/air_player.h"

#include <gmock/gmock.h>

#include <climits>

#include "art.h"
#include "graphics/air.h"
#include "graphics/render_state.h"
#include "graphics/sprite_archive.h"

namespace {

using testing::ElementsAre;

// The values are the action numbers in the text below, since findAction is called with them. A new
// action needs the same place in both.
enum Action {
  kPlain,
  kLooping,
  kEndless,
  kHeldMidway,
  kLoopAtEnd,
  kEmpty,
  kOffset,
  kAdded,
  kNoSprite
};

constexpr std::string_view kActions = R"([Begin Action 0]
    0,0, 0,0, 5
    0,0, 0,0, 10
    [Begin Action 1]
    0,0, 0,0, 5
    loopstart
    0,0, 0,0, 10
    [Begin Action 2]
    0,0, 0,0, 5
    0,0, 0,0, -1
    [Begin Action 3]
    0,0, 0,0, 5
    0,0, 0,0, -1
    0,0, 0,0, 2147483647
    loopstart
    0,0, 0,0, 5
    [Begin Action 4]
    0,0, 0,0, 1
    0,0, 0,0, 1
    loopstart
    [Begin Action 5]
    [Begin Action 6]
    0,0, 10,20, 1, H
    [Begin Action 7]
    0,0, 0,0, 1, , A1
    [Begin Action 8]
    9,9, 0,0, 1, , S)";

class AirPlayer : public testing::Test {
 protected:
  // The archive is set before the text is read because a frame looks up its sprite while it is
  // read, and box corners depend on that.
  AirPlayer() {
    sprites.loadFromStream(pack::encodeSpriteArchive({letterSprite(0, 0, "ab")}));
    air.setSpriteArchive(&sprites);
    readTextLinesFromStream(air, kActions);
  }

  gmAirPlayer played(Action action, int ticks = 0) {
    gmAirPlayer player(air.findAction(action));
    for (int i = 0; i < ticks; ++i) player.tick();
    return player;
  }

  using Position = std::array<int, 3>;
  static Position positionOf(const gmAirPlayer& player) {
    return {player.frameIndex(), player.tickInAction(), player.getAnimTime()};
  }

  gmSpriteArchive sprites;
  gmAir air;
};

TEST_F(AirPlayer, AdvancesLoopsAndHolds) {
  // An action of 5 + 10 ticks counts its animation time from -15 up to 0. At tick 15 it has
  // wrapped to tick 0, but the time reads 0 for that one tick instead of -15. A loop start at the
  // second frame wraps to tick 5, so there the time runs from -9 to 0. An endless action reports
  // its tick plus one. A loopstart behind the last frame restarts at the first.
  const struct {
    Action action;
    int ticks;
    Position position;
  } cases[] = {
      {kPlain, 0, {0, 0, -15}},
      {kPlain, 4, {0, 4, -11}},
      {kPlain, 5, {1, 5, -10}},
      {kPlain, 15, {0, 0, 0}},
      {kPlain, 16, {0, 1, -14}},
      {kPlain, 30, {0, 0, 0}},
      {kLooping, 15, {1, 5, 0}},
      {kLooping, 16, {1, 6, -9}},
      {kLooping, 25, {1, 5, 0}},
      {kEndless, 0, {0, 0, 1}},
      {kEndless, 70000, {1, 70000, 70001}},
      {kLoopAtEnd, 2, {0, 0, 0}},
      {kLoopAtEnd, 3, {1, 1, -1}},
      {kEmpty, 3, {0, 0, 0}},
  };
  for (const auto& [action, ticks, position] : cases) {
    EXPECT_EQ(positionOf(played(action, ticks)), position) << action << " after " << ticks;
  }
}

TEST_F(AirPlayer, StartsAtAnElementAsIfPlayedUpToIt) {
  // Element 2 of the plain action begins at tick 5, so starting there equals five ticks of play.
  // Numbers outside the action start it at tick 0. In the held action, element 4 lies behind one
  // that never ends, so the start stops at the held element, which also begins at tick 5.
  const struct {
    Action action;
    int element;
    int ticks;
  } cases[] = {{kPlain, 2, 5},       {kPlain, 1, 0},   {kPlain, 3, 0},
               {kPlain, INT_MIN, 0}, {kEndless, 2, 5}, {kHeldMidway, 4, 5}};
  for (const auto& [action, element, ticks] : cases) {
    // The player is first used on another action and given an override archive, to show that a
    // start leaves nothing of its former state behind.
    gmAirPlayer player = played(kLooping, 7);
    player.overrideArchive = &sprites;
    player.startAtElem(air.findAction(action), element);
    EXPECT_EQ(positionOf(player), positionOf(played(action, ticks))) << action << " " << element;
    EXPECT_EQ(player.ticks(), ticks);
    EXPECT_EQ(player.overrideArchive, nullptr);
  }
}

TEST_F(AirPlayer, ComparesTheTimeSinceAnElementBegan) {
  const gmAirPlayer player = played(kPlain, 7);
  // At tick 7, element index 1 is 2 ticks old, and each letter answers one operator from -1 to 6.
  // Operator 0 is equal, 1 unequal, 2 at least, 3 more, 4 at most and 5 less; 6 answers like 0,
  // and -1 is false throughout.
  const auto answers = [&](int offset) {
    std::string byOp;
    for (int op = -1; op <= 6; ++op) byOp += player.testElemTime(1, offset, op) ? 'y' : '-';
    return byOp;
  };
  EXPECT_EQ(answers(1), "--yyy---");
  EXPECT_EQ(answers(2), "-y-y-y-y");
  EXPECT_EQ(answers(3), "--y--yy-");
  // The element begins on this very tick, and kAtStart asks for nothing else: the offset of 9
  // plays no part.
  EXPECT_TRUE(played(kEndless, 5).testElemTime(1, 9, gmAirPlayer::kAtStart));

  // On the tick of the wrap it is the element after the last that begins, not the first.
  EXPECT_TRUE(played(kPlain, 15).testElemTime(2, 0, gmAirPlayer::kAtStart));
  EXPECT_FALSE(played(kPlain, 15).testElemTime(0, 0, gmAirPlayer::kAtStart));
}

TEST_F(AirPlayer, TellsTheTimeOfAnyElementNumber) {
  const gmAirPlayer player = played(kEndless, 3);
  std::vector<int> times;
  // Element 2 begins at tick 5, so at tick 3 its time is -2. Number 3, one past the last, counts
  // from the end of the action, which is 5 + 65535 since a duration of -1 is stored as 65535
  // ticks. Numbers below 1 act as 1.
  for (const int n : {INT_MIN, 1, 2, 3, 4}) times.push_back(player.getElemTime(n));
  EXPECT_THAT(times, ElementsAre(3, 3, -2, 3 - 65540, 4));
}

TEST_F(AirPlayer, ForeseesTheElementAtAnyDistance) {
  for (const Action action : {kPlain, kLooping, kLoopAtEnd}) {
    for (int offset = -3; offset < 50; ++offset) {
      // A negative tick count plays nothing, so the expected answer for times before the start is
      // element 1.
      EXPECT_EQ(played(action, 1).getElemNoAt(offset), played(action, 1 + offset).frameIndex() + 1);
    }
  }
  EXPECT_EQ(played(kPlain).getElemNoAt(INT_MIN), 1);
  // The sum must not overflow. INT_MAX leaves 7 when divided by 15, so from tick 8 the action is
  // back at tick 0, in element 1, and from tick 7 it is at tick 14, in element 2.
  EXPECT_EQ(played(kPlain, 8).getElemNoAt(INT_MAX), 1);
  EXPECT_EQ(played(kPlain, 7).getElemNoAt(INT_MAX), 2);
  EXPECT_EQ(played(kHeldMidway, 9).getElemNoAt(INT_MAX), 4);
}

TEST_F(AirPlayer, TreatsAnActionWithoutFramesAsNone) {
  const gmAirPlayer player = played(kEmpty);
  EXPECT_EQ(player.getActionNo(), -1);
  EXPECT_EQ(player.getElemNoAt(1), 0);
  EXPECT_EQ(player.getElemTime(1), 0);
  EXPECT_FALSE(player.testElemTime(0, 0, gmAirPlayer::kAtStart));
  player.draw(0, 0);
  player.drawTransformed(matIdentity());
  EXPECT_EQ(takeDrawing(), "");
}

TEST_F(AirPlayer, SubtractsTheXOffsetAndFlipsInScreenSpace) {
  gmAirPlayer player = played(kOffset);
  player.draw(0, 0);
  // The frame's x of 10 puts its axis at column 150, and the flip lays the two texels to the left
  // of it, at 148. The flip must not stay behind in the sprite, which other frames may share.
  EXPECT_EQ(takeDrawing(), "148,20 ba");
  EXPECT_FALSE(sprites.getSprite(0)->flipH);

  player.offsetX = 1;
  player.offsetY = 2;
  player.draw(0, 0, {.horizontal = true, .vertical = true});
  // The player's offsets are subtracted too, giving 149 and 18. The horizontal flip cancels the
  // frame's own, and the vertical one lays the single row above the axis, on row 17.
  EXPECT_EQ(takeDrawing(), "149,17 ab");
  player.drawReflected(0, 0, 2, true);
  EXPECT_EQ(takeDrawing(), "149,16 ab/ab");
  EXPECT_EQ(sprites.getSprite(0)->scaleY, 1);

  std::array<int, 2> points[] = {{2, 1}};
  player.currentElement()->transformPairs(points, 0, 0);
  EXPECT_THAT(points[0], ElementsAre(148, 21));
  sVECTOR corners[] = {{2, 1, 1}};
  player.currentElement()->transformPoints(corners, corners, 0, 0, true);
  EXPECT_EQ(corners[0], (sVECTOR{152, 21, 1}));
}

TEST_F(AirPlayer, LeavesTheColourEffectOfADrawnFrameSet) {
  played(kAdded).draw(0, 0);
  // This frame asks for subtraction, but without a sprite it is not drawn and so leaves the state
  // of the frame before it alone.
  played(kNoSprite).draw(0, 0);
  EXPECT_THAT(getRenderState(), testing::FieldsAre(testing::_, BLEND_ADD, 128, 255, true));
}

TEST_F(AirPlayer, TakesCameraSpaceSpritesFromTheOverrideArchiveAlone) {
  gmAirPlayer player = played(kOffset);
  player.drawTransformed(matIdentity());
  // Neither the frame's offset of 10, 20 nor its flip shows here; the matrix alone places the
  // sprite.
  EXPECT_EQ(takeDrawing(), "0,0 ab");

  gmSpriteArchive other;
  player.overrideArchive = &other;
  player.drawTransformed(matIdentity());
  // An override archive without the sprite draws nothing, with no return to the frame's own
  // sprite. Once the same archive is loaded, the next draw finds it.
  EXPECT_EQ(takeDrawing(), "");
  other.loadFromStream(pack::encodeSpriteArchive({letterSprite(0, 0, "z")}));
  player.drawTransformed(matIdentity());
  EXPECT_EQ(takeDrawing(), "0,0 z");
}

}  // namespace
