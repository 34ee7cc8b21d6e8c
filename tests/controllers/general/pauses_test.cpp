/*
 * Checks Pause and SuperPause, which halt the fight, and the shaking of the camera. The pause
 * cases read the counters after one frame, the effect cases read pixels on either side of the
 * character, and the shake cases read the camera. Player 1 is often prepared with `stepInPause`
 * set, so that the cases show a pause clearing it.
 */
#include <gtest/gtest.h>

#include "controllers/controller_cases.h"
#include "stage/camera.h"
#include "support/pixels.h"

namespace {

void takeAHitInAPause(FightRig& rig) { rig.p1().stepInPause = true; }

// By the end of its first frame, a pause has counted that frame.

TEST(Pause, TheMoveTimeIsCutToATimeThatIsGiven) {
  // A time of 10 reads 9 after the frame, and cuts the move time of 50 to 10. Without a time there
  // is no pause to cut to, so 50 stays.
  expectCases(takeAHitInAPause,
              [](FightRig& rig) {
                return show(rig.fight().pauseKind == PauseKind::Pause, rig.fight().pauseTime,
                            rig.fight().bgPaused, rig.p1().pauseMoveTime, rig.p1().stepInPause);
              },
              {{"Pause; time = 10; movetime = 50", "1 9 1 10 0"},
               {"Pause; time = 10; movetime = 3; pausebg = 1/0", "1 9 0 3 0"},
               {"Pause; movetime = 50", "0 0 0 50 0"}});
}

TEST(SuperPause, UndefinedValuesKeepTheDefaults) {
  // The default time is 30, of which one frame is gone. Unlike in Pause, a move time of 50 is not
  // cut to the time of 5.
  expectCases(takeAHitInAPause,
              [](FightRig& rig) {
                const gmChara& self = rig.p1();
                EXPECT_EQ(rig.fight().superPauseRoot.get(), &self);
                EXPECT_TRUE(rig.fight().bgPaused);
                return show(rig.fight().superPauseTime, self.superMoveTime,
                            self.superPauseUnhittable, self.stepInPause);
              },
              {{"SuperPause", "29 0 1 0"},
               {"SuperPause; time = 1/0; unhittable = 1/0", "29 0 1 0"},
               {"SuperPause; time = 5; movetime = 50; unhittable = 0", "4 50 0 0"}});
}

TEST(SuperPause, ShowsItsEffectAheadOfTheCharacter) {
  const FightSetup setup{.files = {{"effects.air", "[Begin Action 30]\n0,0, 0,0, 5\n"}}};
  // Player 1 stands at 120, 200 on the screen.
  const auto aheadAndBehind = [](FightRig& rig) {
    rig.draw();
    // The two points lie 20 to either side of player 1 and 60 above the ground, where `pos = 20,
    // -60` puts the effect. Turning round swaps them.
    return show(pixelAt(140, 140), pixelAt(100, 140));
  };
  // The S prefix takes the animation from the character's own, where 300 exists. Without it the
  // number is looked up among the effects, which have no 300, and then nothing is drawn.
  expectCases(nullptr, aheadAndBehind,
              {{"SuperPause; pos = 20, -60", show(pixelOfIndex(kRigEffect), 0)},
               {"Turn | SuperPause; pos = 20, -60", show(0, pixelOfIndex(kRigEffect))},
               {"SuperPause; pos = 20, -50; anim = S300", show(pixelOfIndex(kRigBody), 0)},
               {"SuperPause; pos = 20, -60; anim = 300", "0 0"},
               {"SuperPause; pos = 20, -60; anim = -1", "0 0"}},
              setup);
}

TEST(SuperPause, ItsEffectPlaysOnceWhileTheFightStandsStill) {
  FightRig rig(stateOf(kStateIntro, "SuperPause; anim = 100; pos = 20, -60 | VarAdd; var(0) = 1"));
  // Ten frames are fewer than the default pause of 30, so the fight is still halted when the
  // effect has already ended. The count of 1 shows that the state has not run again.
  rig.step(10);
  rig.draw();
  EXPECT_EQ(pixelAt(140, 140), 0);
  EXPECT_EQ(rig.p1().var[0], vxParam(1));
}

std::string shake(FightRig&) {
  const CameraShake& now = getCamera().getShake();
  return show(now.shakeTime, now.shakeAmplitude, now.shakeFreq, now.shakePhase);
}

// From a frequency of 90 upwards the phase defaults to 90 instead of 0, so 89.5 still gives 0. A
// phase that is given wins. A negative time becomes 0, and FallEnvShake without a hit leaves the
// running shake alone.
TEST(EnvShake, AFastShakeStartsOnACrest) {
  expectCases(shake, {{"EnvShake", "1 -4 60 0"},
                      {"EnvShake; time = 30; ampl = 2.9; freq = 89.5", "30 2 89.5 0"},
                      {"EnvShake; freq = 90", "1 -4 90 90"},
                      {"EnvShake; time = -5; freq = 120; phase = 7.5", "0 -4 120 7.5"},
                      {"EnvShake; time = 9 | FallEnvShake", "9 -4 60 0"}});
}

TEST(FallEnvShake, PlaysTheShakeThatTheLastHitCarried) {
  // Player 1's attack carries the shake, and player 2 calls FallEnvShake from state -2, which runs
  // in every frame beside its current state.
  FightRig rig(stateOf(kStateIntro,
                       "ChangeAnim; value = 200 | HitDef @0; attr = S, NA;"
                       "fall.envshake.time = 20; fall.envshake.ampl = 6;"
                       "fall.envshake.freq = 45; fall.envshake.phase = 10"),
               stateOf(-2, "FallEnvShake"));
  rig.step(5);
  EXPECT_EQ(shake(rig), "20 6 45 10");
  EXPECT_EQ(getCamera().getShake().shakeCounter, 1) << "each call starts it again";
}

}  // namespace
