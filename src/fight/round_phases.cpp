/*
 * Leads a round through its phases, from Intro by way of Ready, Fighting and Over to Ending.
 * `stepRound` runs the step of the present phase, and that step decides when to enter the next.
 * The phase lives in the main loop's task parameter, while `phaseTimer_` serves both Ready and
 * Ending and must be set before either is entered. `roundState` is set apart from the phase, for
 * scripts.
 */
#include <algorithm>

#include "chara/chara.h"
#include "core/next_task.h"
#include "fight/fight_task.h"
#include "selection/game_mode.h"

namespace {

constexpr int kReadyFrames = 60;
constexpr int kEndingFrames = 120;

void enterPhase(RoundPhase phase) { setNextTask(TaskKind::Fight, static_cast<int>(phase)); }

// A fighter without life must be lying down; one with life left must be idle and off the air.
bool hasComeToRest(const gmChara* fighter) {
  if (fighter->life <= 0) return fighter->stateType == StateType::Lying;
  return fighter->moveType == MoveType::Idle && fighter->stateType != StateType::Air;
}

int roundOverState(const gmChara& fighter, const gmChara& enemy) {
  if (fighter.life == enemy.life) return kStateDraw;
  return fighter.life > enemy.life ? kStateWin : kStateLose;
}

}  // namespace

RoundPhase gmGameTaskGame::getRoundPhase() const {
  // On the last frame the parameter already is the title task's.
  if (getNextTaskKind() == TaskKind::Title) return RoundPhase::Ending;
  return static_cast<RoundPhase>(getNextTaskParam());
}

bool gmGameTaskGame::stepRound() {
  switch (getRoundPhase()) {
    case RoundPhase::Intro: stepIntro(); break;
    case RoundPhase::Ready: stepReady(); break;
    case RoundPhase::Fighting: stepFighting(); break;
    case RoundPhase::Over: stepOver(); break;
    // The only step that can end the round: the result turns false once the countdown has run out.
    case RoundPhase::Ending: return countDown(phaseTimer_);
  }
  return true;
}

void gmGameTaskGame::stepIntro() {
  if (fighterAsserts(kAssertIntro)) {
    // Reached only if a fighter asserts Intro; otherwise `roundState` keeps its value until the
    // fighting begins.
    roundState = RoundState::Intro;
    return;
  }
  phaseTimer_ = kReadyFrames;
  enterPhase(RoundPhase::Ready);
}

void gmGameTaskGame::stepReady() {
  if (countDown(phaseTimer_)) return;
  for (gmChara* fighter : players) {
    fighter->setCtrl(true);
    fighter->requestedStateNo = kStateStand;
  }
  roundState = RoundState::Fighting;
  enterPhase(RoundPhase::Fighting);
}

void gmGameTaskGame::stepFighting() {
  // Judged anew in each frame until both fighters rest, so a knockout can still become a double
  // one if the second fighter's life also reaches 0.
  verdict_ = judgeRound();
  if (verdict_ != Verdict::Undecided) {
    closeRound();
  } else if (getGameMode() == GameMode::Training) {
    for (gmChara* fighter : players) {
      fighter->power = fighter->powerMax;
      fighter->life = fighter->lifeMax;
    }
  } else if (!(getAssertSpecialFlags() & kAssertTimerFreeze)) {
    // Stops at 0, because the verdict is then no longer undecided and this branch is not reached.
    --roundTimer;
  }
}

void gmGameTaskGame::closeRound() {
  for (gmChara* fighter : players) fighter->setCtrl(false);
  // Until both rest, the phase stays Fighting and this method is called again in the next frame.
  if (!std::ranges::all_of(players, hasComeToRest)) return;

  const auto [player1, player2] = players;
  player1->requestedStateNo = roundOverState(*player1, *player2);
  player2->requestedStateNo = roundOverState(*player2, *player1);
  roundState = RoundState::Over;
  enterPhase(RoundPhase::Over);
}

void gmGameTaskGame::stepOver() {
  if (fighterAsserts(kAssertRoundNotOver)) return;
  phaseTimer_ = kEndingFrames;
  roundState = RoundState::Ending;
  enterPhase(RoundPhase::Ending);
}

bool gmGameTaskGame::fighterAsserts(int flag) const {
  return ((players[0]->assertSpecialFlags | players[1]->assertSpecialFlags) & flag) != 0;
}

Verdict gmGameTaskGame::judgeRound() const {
  // Only a life of exactly 0 counts as knocked out. Knockouts are looked at before the timer, so
  // one on the last tick is not a time over.
  const auto knockedOut = std::ranges::count(players, 0, &gmChara::life);
  if (knockedOut == 2) return Verdict::DoubleKnockout;
  if (knockedOut == 1) return Verdict::Knockout;
  return roundTimer == 0 ? Verdict::TimeOver : Verdict::Undecided;
}
