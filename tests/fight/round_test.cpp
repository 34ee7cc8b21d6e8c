/*
 * Follows a round from its intro to its end and checks what holds it up, who wins and which state
 * the fighters enter. Tests advance the fight with step() and change life, flags or the timer in
 * between. A change made before a step is judged within it, so expected lengths and timers depend
 * on the exact number of steps.
 */
#include <gtest/gtest.h>

#include "selection/game_mode.h"
#include "support/fight_rig.h"

namespace {

struct Round : testing::Test, FightRig {
  /// The frames until the phase is another.
  int lengthOfPhase() {
    const RoundPhase phase = fight().getRoundPhase();
    int frames = 0;
    // The last phase has no successor, so the end of the fight must stop the loop as well.
    for (; fight().getRoundPhase() == phase && !hasEnded(); ++frames) step();
    return frames;
  }
};

}  // namespace

TEST_F(Round, RunsThroughItsFivePhases) {
  EXPECT_EQ(lengthOfPhase(), 1);
  p1().ctrl = false;
  EXPECT_EQ(fight().roundState, RoundState::NotBegun);
  EXPECT_EQ(lengthOfPhase(), 61);
  EXPECT_EQ(fight().roundState, RoundState::Fighting);
  EXPECT_TRUE(p1().ctrl);
  EXPECT_EQ(p1().stateNo, kStateIntro);
  // Control returns at once, but the change of state is only requested here and not yet carried
  // out.
  EXPECT_EQ(p1().requestedStateNo, kStateStand);
  EXPECT_EQ(lengthOfPhase(), 3601);
  EXPECT_EQ(fight().roundState, RoundState::Over);
  EXPECT_EQ(lengthOfPhase(), 1);
  EXPECT_EQ(fight().roundState, RoundState::Ending);
  EXPECT_EQ(lengthOfPhase(), 121);
  EXPECT_TRUE(hasEnded());
}

TEST_F(Round, OnlyTheFightersHoldUpItsStartAndItsEnd) {
  spawnHelper(p1()).assertSpecialFlags = kAssertIntro | kAssertRoundNotOver;
  // The helper's flags stay set throughout and hold nothing up; only those of player 2 do.
  p2().assertSpecialFlags = kAssertIntro;
  step(100);
  EXPECT_EQ(fight().getRoundPhase(), RoundPhase::Intro);
  EXPECT_EQ(fight().roundState, RoundState::Intro);

  p2().assertSpecialFlags = kAssertRoundNotOver;
  skipToFighting();
  fight().roundTimer = 0;
  step(200);
  EXPECT_EQ(fight().roundState, RoundState::Over);
  p2().assertSpecialFlags = 0;
  step();
  EXPECT_EQ(fight().roundState, RoundState::Ending);
}

TEST_F(Round, IsOverOnlyWhenBothFightersHaveComeToRest) {
  skipToFighting();
  step();
  p2().life = 0;
  const auto isOverWith = [&](StateType winner, MoveType move, StateType loser) {
    p1().stateType = winner;
    p1().moveType = move;
    p2().stateType = loser;
    // Given back each time, so the check below proves that this step took control away.
    p1().ctrl = true;
    step();
    EXPECT_FALSE(p1().ctrl);
    return fight().roundState == RoundState::Over;
  };
  EXPECT_FALSE(isOverWith(StateType::Standing, MoveType::Idle, StateType::Standing));
  EXPECT_FALSE(isOverWith(StateType::Air, MoveType::Idle, StateType::Lying));
  EXPECT_FALSE(isOverWith(StateType::Standing, MoveType::Attack, StateType::Lying));
  // The case that ends the round comes last, because the earlier ones need a round that is still
  // open. They fail in turn on a standing loser, a winner in the air and a winner still attacking.
  EXPECT_TRUE(isOverWith(StateType::Crouching, MoveType::Idle, StateType::Lying));
  // Only the frame before the knockout used up time; the four after it did not.
  EXPECT_EQ(fight().roundTimer, gmGameTaskGame::kRoundTicks - 1);
}

TEST_F(Round, AHelperFreezesTheTimerWhileItLives) {
  skipToFighting();
  gmChara& helper = spawnHelper(p2());
  helper.assertSpecialFlags = kAssertTimerFreeze;
  step(10);
  // Unlike the flags for intro and round end, this one works from a helper.
  EXPECT_EQ(fight().roundTimer, 3600);
  helper.finish();
  step(10);
  EXPECT_EQ(fight().roundTimer, 3590);
}

TEST_F(Round, TrainingRefillsTheFightersButAKnockoutStillCounts) {
  setGameMode(GameMode::Training);
  skipToFighting();
  p1().life = p2().power = 1;
  step();
  EXPECT_EQ(p1().life, 1000);
  EXPECT_EQ(p2().power, 3000);
  EXPECT_EQ(fight().roundTimer, 3600);
  p1().life = 0;
  step();
  // The refill leaves a life of 0 alone, or nobody could be knocked out in training.
  EXPECT_EQ(p1().life, 0);
}

TEST(RoundOver, TheHigherLifeWins) {
  const struct {
    int life1, life2, state1, state2;
  } cases[] = {{500, 499, kStateWin, kStateLose},
               {0, 1, kStateLose, kStateWin},
               {300, 300, kStateDraw, kStateDraw},
               {0, 0, kStateDraw, kStateDraw}};
  for (const auto& [life1, life2, state1, state2] : cases) {
    FightRig rig;
    rig.skipToFighting();
    rig.step();
    rig.fight().roundTimer = 0;
    rig.p1().life = life1;
    rig.p2().life = life2;
    // Both lie down, so whoever loses is at rest and the result is not held back.
    rig.p1().stateType = rig.p2().stateType = StateType::Lying;
    rig.step(2);
    EXPECT_EQ(rig.p1().stateNo, state1);
    EXPECT_EQ(rig.p2().stateNo, state2);
  }
}
