/*
 * Checks how the camera maps stage positions to the screen, how a shake runs from tick to tick,
 * and where the fighters pull the view. Each follow case loads its own [Camera] keys and starts
 * from the same position, so results do not depend on the order of the table.
 */
#include <vector>

#include "graphics/render_state.h"
#include "stage_fixture.h"

namespace {

using Camera = StageFixture;

TEST_F(Camera, ShowsItsPositionAtTheTopCentreAndShakesVertically) {
  gmCamera& camera = getCamera();
  camera.setPos(100, -20);
  // Amplitude 4 at 90 degrees a tick gives 4 sin 0 = 0, 4 sin 90 = 4 and 4 sin 180 = 0. A fourth
  // tick would give -4, but the shake lasts only three.
  camera.startShake(3, 4, 90, 0);
  for (const float offset : {0.0f, 4.0f, 0.0f, 0.0f}) {
    camera.update(1);
    const sVECTOR onScreen = matTransformPoint(getRenderMatrix(), {100, 50, 1});
    EXPECT_NEAR(camera.getShakeOffset(), offset, 1e-4);
    EXPECT_EQ(onScreen.x, 160);
    EXPECT_NEAR(onScreen.y, 70 + offset, 1e-4);
  }
}

TEST_F(Camera, ANewShakeStartsFromItsFirstTick) {
  shakeBy(5);
  shakeBy(-3);
  EXPECT_EQ(getCamera().getShakeOffset(), -3);
  // The phase of 90 would show 5 at once if a negative duration were accepted.
  getCamera().startShake(-1, 5, 0, 90);
  getCamera().update(1);
  EXPECT_EQ(getCamera().getShakeOffset(), 0);
}

TEST_F(Camera, FollowsTheFightersWithinTheStagesBounds) {
  const CameraSubject released{.x = 500, .y = -500, .followX = false, .followY = false};
  const struct {
    std::string keys;
    std::vector<CameraSubject> fighters;
    Point expected;
  } cases[] = {
      {"", {{.x = -90}, {.x = 100}}, {10, 0}},
      {"", {{.x = -130}, {.x = 50}}, {-20, 0}},
      {"", {{.x = -200, .backWidth = 15}, {.x = 200, .facing = -1, .backWidth = 25}}, {5, 0}},
      {"", {{.x = 120, .frontWidth = 16, .backWidth = 99}}, {26, 0}},
      {"", {{.x = -100, .facing = -1, .frontWidth = 16, .backWidth = 99}}, {-6, 0}},
      {"tension = 0", {{.x = 180}}, {20, 0}},
      {"", {{.x = 900}}, {200, 0}},
      {"boundleft = 50\nboundright = -50", {{.x = -900}}, {50, 0}},
      {"", {{.y = -40}}, {10, 0}},
      {"", {{}, {.y = -150}}, {10, -20}},
      {"", {{.y = -300}}, {10, -25}},
      {"boundhigh = -99\nfloortension = 0\nverticalfollow = .5", {{.y = -100}}, {10, -50}},
      {"boundlow = -60", {{}, {}}, {10, -2}},
      {"", {released, {.x = -130}}, {-20, 0}},
      {"boundright = 4", {released, released}, {4, 0}},
  };
  for (const auto& test : cases) {
    load("[Camera]\n" + test.keys);
    getCamera().setPos(10, -7);
    stage.updateCamera(test.fighters);
    EXPECT_FLOAT_EQ(getCamera().x, test.expected.x) << "case " << &test - cases;
    EXPECT_FLOAT_EQ(getCamera().y, test.expected.y) << "case " << &test - cases;
  }
}

}  // namespace
