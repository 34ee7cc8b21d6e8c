/*
 * Answers what a script asks about the round, its result and the objects that belong to a
 * character. The result ops build on each other: isRoundOver gates opWin, opLose and opDrawGame,
 * and the KO, time and perfect forms add one condition to opWin or opLose. So they are all false
 * while the round still runs. The counting ops are made from two templates that forward to a
 * counting method of the fight.
 */
#pragma once

#include <optional>

#include "chara/chara.h"
#include "fight/fight_task.h"
#include "platform/frame_clock.h"
#include "selection/game_mode.h"

// The round, its outcome, and how many objects a character has in it.

inline int opTicksPerSecond() { return FrameClock::kTicksPerSecond; }
/// Every fight is one round.
inline int opRoundNo() { return 1; }

// Relies on the order of the RoundState enumerators: Over and whatever is declared with a higher
// value count as over. A new state must be placed with that in mind.
inline bool isRoundOver(const gmGameTaskGame& fight) {
  return fight.roundState >= RoundState::Over;
}

inline RoundState opRoundState(const gmGameTaskGame& fight) { return fight.roundState; }
inline int opGameTime(const gmGameTaskGame& fight) { return fight.gameTime; }
inline int opMatchNo(const gmGameTaskGame& fight) { return fight.getMatchNo(); }
inline bool opMatchOver(const gmGameTaskGame& fight) { return fight.isMatchOver(); }
inline int opRoundsExisted(const gmGameTaskGame& fight) { return fight.getRoundsExisted(); }
inline bool opDrawGame(const gmGameTaskGame& fight) {
  return isRoundOver(fight) && fight.isDrawGame();
}

// The winner is compared by team side, so partners and helpers with the same teamSide get the same
// answer.
inline bool opWin(const gmGameTaskGame& fight, const gmChara& chara) {
  return isRoundOver(fight) && fight.getWinnerSide() == chara.teamSide;
}
inline bool opWinKO(const gmGameTaskGame& fight, const gmChara& chara) {
  return opWin(fight, chara) && fight.isWinByKO();
}
// A win counts as one on time only if the timer stands at exactly 0.
inline bool opWinTime(const gmGameTaskGame& fight, const gmChara& chara) {
  return opWin(fight, chara) && fight.roundTimer == 0;
}
// Looks at the life of the character asked about, not of its whole team.
inline bool opWinPerfect(const gmGameTaskGame& fight, const gmChara& chara) {
  return opWin(fight, chara) && chara.life >= chara.lifeMax;
}

inline bool opLose(const gmGameTaskGame& fight, const gmChara& chara) {
  return isRoundOver(fight) && fight.getLoserSide() == chara.teamSide;
}
// Decided by the character's own life, whereas opWinKO asks the fight how it was won.
inline bool opLoseKO(const gmGameTaskGame& fight, const gmChara& chara) {
  return opLose(fight, chara) && chara.life <= 0;
}
inline bool opLoseTime(const gmGameTaskGame& fight, const gmChara& chara) {
  return opLose(fight, chara) && fight.roundTimer == 0;
}

/// Player 1 is the visitor in the modes that are a series of challengers.
inline std::optional<bool> opIsHomeTeam(const gmChara& chara) {
  const bool isPlayer1 = chara.teamSide == 1;
  switch (getGameMode()) {
    case GameMode::Arcade:
    case GameMode::TeamArcade:
    case GameMode::Survival:
    // In these modes side 1 gets false and any other side true; in the group below it is the other
    // way round.
    case GameMode::SurvivalCooperative: return !isPlayer1;
    case GameMode::Versus:
    case GameMode::TeamVersus:
    case GameMode::TeamCooperative:
    case GameMode::Training:
    case GameMode::Watch: return isPlayer1;
  }
  // A mode in neither group leaves the answer undefined rather than false.
  return std::nullopt;
}

inline int opNumEnemy(const gmGameTaskGame& fight, const gmChara& chara) {
  return fight.countEnemies(chara);
}
inline int opNumPartner(const gmGameTaskGame& fight, const gmChara& chara) {
  return fight.countPartners(chara);
}
// The subject is not read, so the answer is the same for whoever asks.
inline bool opPlayerIdExist(const gmGameTaskGame& fight, const gmChara&, int id) {
  return fight.playerIdExists(id);
}

// Count is a pointer to a member function of the fight, fixed at compile time, so each op below is
// an ordinary function of its own.
template <auto Count>
int countWithId(const gmGameTaskGame& fight, const gmChara& chara, int id) {
  return (fight.*Count)(chara, id);
}

template <auto Count>
int countAll(const gmGameTaskGame& fight, const gmChara& chara) {
  return (fight.*Count)(chara, kAnyId);
}

// opNumExplod(fight, chara) thus runs fight.countExplods(chara, kAnyId), while the 1Op form passes
// the script's id instead.
inline constexpr auto opNumExplod = countAll<&gmGameTaskGame::countExplods>;
inline constexpr auto opNumHelper = countAll<&gmGameTaskGame::countHelpers>;
inline constexpr auto opNumProj = countAll<&gmGameTaskGame::countProjectiles>;
inline constexpr auto opNumExplod1Op = countWithId<&gmGameTaskGame::countExplods>;
inline constexpr auto opNumHelper1Op = countWithId<&gmGameTaskGame::countHelpers>;
inline constexpr auto opNumProjId = countWithId<&gmGameTaskGame::countProjectiles>;
