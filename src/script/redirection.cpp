/*
 * Turns the redirection pending in a script context into the character it names. resolveRedirect
 * hands the kind and argument to findCandidate, drops them, and then puts the result through
 * isAlive, so a caller gets either a character that passed that check or null.
 */
#include "chara/chara.h"
#include "fight/fight_task.h"
#include "script/env.h"

namespace {

gmChara* findCandidate(const gmGameTaskGame& fight, gmChara& self, vxRedirectKind kind, int arg) {
  switch (kind) {
    case vxREDIRECT_NONE: return &self;
    case vxREDIRECT_PARENT: return self.getParent();
    case vxREDIRECT_ROOT: return self.getRootChara();
    case vxREDIRECT_HELPER: return fight.findHelper(self, kAnyId);
    case vxREDIRECT_HELPER_ID: return fight.findHelper(self, arg);
    case vxREDIRECT_TARGET: return fight.findTarget(self, kAnyId);
    case vxREDIRECT_TARGET_ID: return fight.findTarget(self, arg);
    case vxREDIRECT_PARTNER: return fight.findPartner(self);
    case vxREDIRECT_ENEMY: return fight.findEnemy(self);
    case vxREDIRECT_ENEMYNEAR: return fight.findNearestEnemy(self);
    // Enemies are counted from 0, and there is only one.
    case vxREDIRECT_ENEMY_ID: return arg == 0 ? fight.findEnemy(self) : nullptr;
    case vxREDIRECT_ENEMYNEAR_ID: return arg == 0 ? fight.findNearestEnemy(self) : nullptr;
    case vxREDIRECT_PLAYERID: return fight.findPlayerById(arg);
  }
  // A kind outside the cases above finds nobody.
  return nullptr;
}

}  // namespace

gmChara* vxEnv::resolveRedirect() {
  const gmGameTaskGame* fight = getCurrentFight();
  gmChara* chara =
      fight && self ? findCandidate(*fight, *self, redirectKind, redirectArg) : nullptr;
  // Cleared after the lookup has read it, and on failure too, so one redirection serves one
  // lookup.
  clearRedirect();
  return gmGameTaskGame::isAlive(chara) ? chara : nullptr;
}
