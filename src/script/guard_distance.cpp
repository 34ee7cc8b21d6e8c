#include "script/guard_distance.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "chara/chara.h"
#include "fight/fight_task.h"

bool inGuardDist(const gmChara* defender) {
  const gmGameTaskGame* fight = getCurrentFight();
  if (!defender || !fight) return false;

  // Scripts ask in every frame, so the list keeps its capacity.
  static std::vector<gmChara*> enemies;
  enemies.clear();
  fight->collectEnemies(*defender, enemies);
  return std::ranges::any_of(enemies, [defender](const gmChara* enemy) {
    return enemy->moveType == MoveType::Attack &&
           enemy->hitState.attackDist >= std::abs(enemy->pos.x - defender->pos.x);
  });
}
