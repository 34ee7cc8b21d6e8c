/*
 * Decides what an attack does to a character. `applyHitDef` first asks whether the attack may
 * affect the defender at all, then whether the two touch, and last whether the defender guards;
 * `Impact` carries out the result. A near miss can still make the defender start to guard. Answers
 * are only requested here, through `requestedStateNo`, and entered at the next state step.
 */
#include <algorithm>
#include <array>

#include "chara/chara.h"
#include "chara/contact.h"
#include "chara/fight_view.h"
#include "chara/impact.h"
#include "script/guard_distance.h"

namespace {

constexpr std::string_view kGuardCommand = "holdback";

struct Stance {
  StateType type;
  /// The bit of `hitFlag` and `guardFlag` that stands for it.
  int hitFlag;
  /// The special flag that forbids guarding in it.
  int noGuardFlag;
};

constexpr std::array kStances = {
    Stance{StateType::Standing, kHitFlagHigh, kAssertNoStandGuard},
    Stance{StateType::Crouching, kHitFlagLow, kAssertNoCrouchGuard},
    Stance{StateType::Air, kHitFlagAir, kAssertNoAirGuard},
    Stance{StateType::Lying, kHitFlagDown, 0},
};

Stance stanceOf(const gmChara& chara) {
  const auto found = std::ranges::find(kStances, chara.stateType, &Stance::type);
  // A state type outside the table gets no hit bit, so no attack can hit it.
  return found != kStances.end() ? *found : Stance{};
}

bool affects(AffectTeam team, bool sameSide) {
  // Enemy needs different sides and Friend the same one; other values affect both.
  if (team == AffectTeam::Enemy) return !sameSide;
  return team != AffectTeam::Friend || sameSide;
}

bool isOpenTo(const gmChara& defender, const HitDefParams& attack, const gmChara& attacker) {
  if (&attacker == &defender) return false;
  // The flag alone is not enough: the SuperPause must be the defender's own.
  if (defender.superPauseUnhittable && startedSuperPause(&defender)) return false;
  return (attack.hitFlag & stanceOf(defender).hitFlag) && !defender.hitState.isImmuneTo(attack) &&
         affects(attack.affectTeam, attacker.teamSide == defender.teamSide);
}

// A helper never touches its own fighter.
bool touches(const gmChara& attacker, const gmChara& defender) {
  // The root test works one way: it stops a helper from hitting its fighter, not a fighter from
  // hitting its helper.
  return !attacker.isFinished() && attacker.getRoot() != &defender && boxesMeet(attacker, defender);
}

// It is the defender's own `kAssertUnguardable` that counts, not the attacker's.
bool guards(const gmChara& defender, const HitDefParams& attack) {
  const Stance stance = stanceOf(defender);
  // With control, the guard command must be active in this frame. Without it, `hitState.guarded`
  // decides, and the command is not asked for.
  const bool ready =
      defender.ctrl ? defender.isCommandActive(kGuardCommand) : defender.hitState.guarded != 0;
  return ready && !(defender.assertSpecialFlags & (kAssertUnguardable | stance.noGuardFlag)) &&
         (attack.guardFlag & stance.hitFlag);
}

}  // namespace

bool gmChara::applyHitDef(const gmHitDef& attack) {
  gmChara* attacker = attack.owner.get();
  if (!attacker || !isOpenTo(*this, attack, *attacker)) return false;
  if (!touches(*attacker, *this)) {
    // Reached only by attacks that passed `isOpenTo`, so one that could not hit anyway never
    // provokes a guard.
    if (guardsWhenMissed()) reactWith(kStateGuardStart);
    return false;
  }
  Impact impact(attack, *attacker, *this);
  if (guards(*this, attack)) {
    impact.guard();
  } else {
    impact.hit();
  }
  return true;
}

bool gmChara::guardsWhenMissed() const {
  return ctrl && isCommandActive(kGuardCommand) && inGuardDist(this);
}

void gmChara::reactWith(std::optional<int> state) {
  if (state) requestedStateNo = *state;
  // Set even without a new state, so the current state then runs during the pause.
  if (currentPause() != PauseKind::None) stepInPause = true;
}
