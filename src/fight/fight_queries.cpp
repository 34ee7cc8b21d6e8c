/*
 * Answers who and what is in the fight by filtering the lists of the object index, and finds
 * targets in a character's own hit state. Small tests such as `enemyOf` are handed to generic
 * helpers that count, find or collect. Family queries start from `getRoot`, so a helper gets the
 * same answer as its root. Only `dropTargets` changes anything: it edits the character's marks.
 */
#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>

#include "chara/chara.h"
#include "chara/explod.h"
#include "fight/fight_task.h"

namespace {

/// An enemy this far away is not found.
constexpr float kFarAway = 999999;

template <typename List, typename Test>
int countWhere(const List& list, Test test) {
  return static_cast<int>(std::ranges::count_if(list, test));
}

template <typename Test>
gmChara* findWhere(std::span<gmChara* const> list, Test test) {
  const auto found = std::ranges::find_if(list, test);
  return found != list.end() ? *found : nullptr;
}

template <typename List, typename T, typename Test>
void collectWhere(const List& list, std::vector<T*>& results, Test test) {
  std::ranges::copy_if(list, std::back_inserter(results), test);
}

// The returned test refers to `chara` instead of copying it, so it must not outlive the character.
auto enemyOf(const gmChara& chara) {
  return [&](const gmChara* other) {
    return !other->isFinished() && other->teamSide != chara.teamSide;
  };
}

auto onSideOf(const gmChara& chara) {
  return [&](const gmChara* other) {
    return !other->isFinished() && other->teamSide == chara.teamSide;
  };
}

// The id alone is not enough: `findTarget` and `collectTargets` hand out `target.get()` on the
// strength of this test.
auto liveMark(int id) {
  return [id](const TargetMark& mark) {
    return (id == kAnyId || mark.id == id) && mark.target.live();
  };
}

}  // namespace

int gmGameTaskGame::countEnemies(const gmChara& chara) const {
  return countWhere(index_.fighters, enemyOf(chara));
}

void gmGameTaskGame::collectEnemies(const gmChara& chara, std::vector<gmChara*>& enemies) const {
  collectWhere(index_.fighters, enemies, enemyOf(chara));
}

gmChara* gmGameTaskGame::findEnemy(const gmChara& chara) const {
  return findWhere(index_.fighters, enemyOf(chara));
}

gmChara* gmGameTaskGame::findNearestEnemy(const gmChara& chara) const {
  gmChara* nearest = nullptr;
  float shortest = kFarAway;
  for (gmChara* fighter : index_.fighters) {
    const float distance = std::abs(fighter->pos.x - chara.pos.x);
    // The comparison is strict, so of two enemies 50 pixels away on either side the one listed
    // first wins, and an enemy at exactly `kFarAway` is not found.
    if (enemyOf(chara)(fighter) && distance < shortest) {
      nearest = fighter;
      shortest = distance;
    }
  }
  return nearest;
}

int gmGameTaskGame::countPartners(const gmChara& chara) const {
  // `onSideOf` also matches the character itself, or the root of a helper, so one is taken off: a
  // lone fighter gives 1 - 1 = 0. This counts on that fighter being live.
  return countWhere(index_.fighters, onSideOf(chara)) - 1;
}

gmChara* gmGameTaskGame::findPartner(const gmChara& chara) const {
  // Compared with the root, not with `chara`, or a helper would be given its own root as a
  // partner.
  return findWhere(index_.fighters, [&](const gmChara* fighter) {
    return onSideOf(chara)(fighter) && fighter != chara.getRoot();
  });
}

gmChara* gmGameTaskGame::findPlayerById(int id) const {
  return findWhere(index_.fighters,
                   [id](const gmChara* fighter) { return isAlive(fighter) && fighter->id == id; });
}

// The order matters to the hit pass: `gatherDefenders` keeps it, so fighters are tried before
// helpers when a side's hits are about to run out.
void gmGameTaskGame::collectCharacters(std::vector<gmChara*>& characters) const {
  collectWhere(index_.fighters, characters, isAlive);
  collectWhere(index_.helpers, characters, isAlive);
}

int gmGameTaskGame::countHelpers(const gmChara& chara, int id) const {
  return index_.familyHelpers.countLive(chara.getRoot(), helperGroupId(id));
}

gmChara* gmGameTaskGame::findHelper(const gmChara& chara, int id) const {
  return findWhere(index_.familyHelpers.members(chara.getRoot(), helperGroupId(id)), isAlive);
}

int gmGameTaskGame::countProjectiles(const gmChara& chara, int id) const {
  return index_.familyProjectiles.countLive(chara.getRoot(), id);
}

void gmGameTaskGame::collectExplods(const gmChara& chara, std::vector<Explod*>& explods,
                                    int id) const {
  // The family's list holds the engine's own explods too, and `kAnyId` would let them through.
  collectWhere(
      index_.familyExplods.members(chara.getRoot(), id), explods,
      [](const Explod* explod) { return isAlive(explod) && explod->id != SYSTEM_EXPLOD_ID; });
}

int gmGameTaskGame::countExplods(const gmChara& chara, int id) const {
  return index_.ownExplods.countLive(&chara, id);
}

int gmGameTaskGame::countTargets(const gmChara& chara, int id) const {
  return countWhere(chara.hitState.targets, liveMark(id));
}

gmChara* gmGameTaskGame::findTarget(const gmChara& chara, int id) const {
  const auto mark = std::ranges::find_if(chara.hitState.targets, liveMark(id));
  return mark != chara.hitState.targets.end() ? mark->target.get() : nullptr;
}

void gmGameTaskGame::collectTargets(const gmChara& chara, std::vector<gmChara*>& targets,
                                    int id) const {
  for (const TargetMark& mark : chara.hitState.targets) {
    if (liveMark(id)(mark)) targets.push_back(mark.target.get());
  }
}

void gmGameTaskGame::dropTargets(gmChara& chara, int excludeId, bool keepOne) {
  if (excludeId == kAnyId) return chara.hitState.clearTargets();
  std::vector<TargetMark>& marks = chara.hitState.targets;
  // Erasing keeps the order, so the first mark left is the oldest. With ids 5, 7, 5 and
  // `excludeId` 5, both 5s stay, and `keepOne` then leaves the first. On an empty list `resize(1)`
  // would add a blank mark, hence the test below.
  std::erase_if(marks, [&](const TargetMark& mark) { return mark.id != excludeId; });
  if (keepOne && !marks.empty()) marks.resize(1);
}
