/*
 * Runs stages tick by tick and checks where their elements end up and whether they are drawn.
 * Positions come from velocity, swings, links to other elements and timed controllers, and the
 * expected values depend on the order in which these act within a tick. Controllers go first, in
 * file order, and the movement follows. A host object can pause this or hide layers.
 */
#include <vector>

#include "stage_fixture.h"

namespace {

using StageMotion = StageFixture;

// The tests change these flags after handing over the host, so the stage has to ask again on every
// tick and draw.
struct Fight final : StageHost {
  bool pausesBackground() const override { return paused; }
  bool hidesBackground() const override { return noBackground; }
  bool hidesForeground() const override { return noForeground; }

  bool paused = false;
  bool noBackground = false;
  bool noForeground = false;
};

TEST_F(StageMotion, ASwingOverridesTheVelocityOnItsOwnAxis) {
  load("[BG 0]\nstart = 100, 50\nvelocity = 1, 2\nsin.x = 10, 60, 5\nsin.y = 20, 0, 5\n");
  // The eleventh tick has a time of 10, and with phase 5 that is 15 of 60, a quarter turn: 100 +
  // 10 = 110. The y swing has period 0 and is ignored, leaving 50 + 11 * 2 = 72.
  run(11);
  EXPECT_EQ(element().position, (Point{110, 72}));
}

TEST_F(StageMotion, LinkedElementsRideOnTheLastUnlinkedOneOrOnTheCamera) {
  load(
      "[BG 0]\npositionlink = 1\nstart = 10, 0\n"
      "[BG 1]\nstart = 100, 20\nvelocity = 1, 0\ndelta = .5, 1\n"
      "[BG 2]\npositionlink = 1\nstart = 1, 2\nvelocity = 0, 3\n"
      "[BG 3]\npositionlink = 1\n");
  getCamera().setPos(30, -5);
  run(2);
  EXPECT_EQ(element(0).position, (Point{40, -5}));
  EXPECT_EQ(element(0).delta, (Point{0, 0}));
  // A linked position is rebuilt from its base each tick, so its own velocity counts once and does
  // not add up: 20 + 2 + 3 = 25. The base is [BG 1], also for [BG 3], because linked elements are
  // never the base themselves.
  EXPECT_EQ(element(2).position, (Point{103, 25}));
  EXPECT_EQ(element(2).delta, (Point{0.5f, 1}));
  EXPECT_EQ(element(3).position, (Point{102, 20}));
}

TEST_F(StageMotion, TheGroundLineMovesWithTheFirstElementThatItIsLinkedTo) {
  const std::string elements = "[BG 0]\nid = 3\nstart = 0, 190\nvelocity = 0, 1\n[BG 1]\nid = 3\n";
  load(elements + "[StageInfo]\nzoffsetlink = 3\n");
  run(2);
  // The second element with id 3 starts elsewhere and has no say; the first went from 190 to 192.
  EXPECT_EQ(stage.getZOffset(), 192);
  load(elements + "[StageInfo]\nzoffsetlink = 4\nzoffset = 180.5\n");
  EXPECT_EQ(stage.getZOffset(), 180.5);
  stage.clear();
  EXPECT_EQ(stage.getZOffset(), 200);
}

TEST_F(StageMotion, ControllersActOnEveryTickOfTheirWindow) {
  const struct {
    std::string groupKeys;
    std::string time;
    std::vector<int> ticks;
  } cases[] = {
      {"", "", {0}},
      {"", "time = 5", {5}},
      {"looptime = 0", "time = 1, 3", {1, 2, 3}},
      {"LoopTime = 4", "time = 2, 9", {2, 3, 6, 7}},
      {"", "Time = 0, 0, 4", {0, 4, 8}},
      {"looptime = 5", "time = 0, 0, 3", {0, 3, 5, 8}},
  };
  for (const auto& test : cases) {
    load("[BG 0]\n[BGCtrlDef a]\nctrlid = 0\n" + test.groupKeys +
         "\n[bgctrl b]\ntype = posadd\nx = 1\n" + test.time);
    std::vector<int> ticks;
    for (int tick = 0; tick < 10; ++tick) {
      const float before = element().position.x;
      run(1);
      // Nothing else moves the element, so a changed x means that the controller acted on this
      // tick.
      if (element().position.x != before) ticks.push_back(tick);
    }
    EXPECT_EQ(ticks, test.ticks) << test.groupKeys << ", " << test.time;
  }
}

TEST_F(StageMotion, EachControllerChangesOnlyWhatItIsGiven) {
  const struct {
    std::string keys;
    Point position;
    bool drawn = true;
  } cases[] = {
      {"type = spin\nx = 5", {11, 22}},
      {"type = Anim\nvalue = 5", {11, 22}},
      {"type = VelSet\nx = 5", {15, 22}},
      {"type = VelAdd\ny = 5", {11, 27}},
      {"type = PosSet\nx = 99999.5\ny = -5", {11, -3}},
      {"type = PosSet\nx = 100\n[BGCtrl c]\ntype = PosAdd\nx = 5", {106, 22}},
      {"type = SinX\nvalue = 8, 4, 1", {18, 22}},
      {"type = SinY\nvalue = 8, 4, 3", {11, 12}},
      {"type = SinY\nvalue = 8", {11, 22}},
      {"type = Visible\nvalue = 1", {11, 22}},
      {"value = 1\ntype = Visible", {11, 22}, false},
      {"type = Enabled\nvalue = 0", {10, 20}, false},
  };
  for (const auto& test : cases) {
    load(
        "[BG 0]\nstart = 10, 20\nvelocity = 1, 2\ntile = 1, 1\n"
        "[BGCtrlDef a]\nctrlid = 0\n[BGCtrl b]\n" +
        test.keys);
    run(1);
    draw();
    EXPECT_EQ(element().position, test.position) << test.keys;
    // The endless tiling covers the whole screen, so the corner pixel is enough to tell whether
    // the element was drawn.
    EXPECT_EQ(pixelAt(0, 0) != 0, test.drawn) << test.keys;
  }
}

TEST_F(StageMotion, AControllersIdsOverwriteItsGroupsFromTheFront) {
  // Controller b replaces only the first group id, turning 1, 2 into 7, 2. Controller c has room
  // for sixteen ids, so the seventeenth, 17, is dropped. The orphan comes before any group and
  // never acts, or the first element would be at 110.
  load(
      "[BG a]\nid = 1\n[BG b]\nid = 2\n[BG c]\nid = 7\n[BG d]\nid = -2\n[BG e]\nid = 17\n"
      "[BGCtrl orphan]\ntype = PosAdd\nx = 100\nctrlid = 1\n"
      "[BGCtrlDef a]\nctrlid = 1, 2\n"
      "[BGCtrl b]\ntype = PosAdd\nx = 1\nctrlid = 7\n"
      "[BGCtrl c]\ntype = PosAdd\nx = 10\nctrlid = 1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,2,17\n");
  run(1);
  std::vector<float> moved;
  for (const gmStageBG& bg : stage.getBackgrounds()) moved.push_back(bg.position.x);
  EXPECT_THAT(moved, testing::ElementsAre(10, 11, 1, 1, 0));
}

TEST_F(StageMotion, APauseHoldsElementsAndControllersAlike) {
  load("[BG 0]\nvelocity = 1, 0\n[BGCtrlDef a]\nctrlid = 0\n[BGCtrl b]\ntype = PosAdd\ny = 5\n");
  Fight fight;
  stage.setHost(&fight);
  fight.paused = true;
  run(3);
  EXPECT_EQ(element().position, (Point{0, 0}));
  fight.paused = false;
  run(1);
  // The controller acts on tick 0 only, so y = 5 shows that the paused ticks did not use up that
  // time.
  EXPECT_EQ(element().position, (Point{1, 5}));
}

TEST_F(StageMotion, TheFightCanHideTheFrontLayerOrBoth) {
  load("[BG 0]\n[BG 1]\nlayerno = 1\nstart = 0, 50\n[BG 2]\nlayerno = 2\nstart = 0, 100\n");
  Fight fight;
  stage.setHost(&fight);
  const auto shown = [&] {
    draw(kBackLayer);
    // Goes to the stage directly, because the fixture's draw starts from a cleared screen and
    // would wipe the back layer.
    stage.draw(screenSurface(), kFrontLayer);
    return std::vector{pixelAt(160, 0) != 0, pixelAt(160, 50) != 0, pixelAt(160, 100) != 0};
  };
  // The element with layerno = 2 belongs to neither layer and stays unseen.
  EXPECT_THAT(shown(), testing::ElementsAre(true, true, false));
  fight.noForeground = true;
  EXPECT_THAT(shown(), testing::ElementsAre(true, false, false));
  fight.noForeground = false;
  fight.noBackground = true;
  EXPECT_THAT(shown(), testing::ElementsAre(false, false, false));
}

}  // namespace
