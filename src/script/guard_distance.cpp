/*
 * Tests whether the enemy is attacking and near enough, by horizontal distance alone; a gap equal
 * to its attack distance still counts.
 */
#include "script/guard_distance.h"

#include <cmath>

#include "chara/chara.h"
#include "fight/fight_task.h"

bool inGuardDist(const gmChara* defender) {
  const gmGameTaskGame* fight = getCurrentFight();
  if (!defender || !fight) return false;

  // A fight is one against one.
  const gmChara* enemy = fight->findEnemy(*defender);
  return enemy && enemy->moveType == MoveType::Attack &&
         enemy->hitState.attackDist >= std::abs(enemy->pos.x - defender->pos.x);
}
