/*
 * Feeds extreme numbers into controller parameters and checks that the fight goes on within its
 * bounds. Player 1's move 0 spawns explods, helpers and projectiles and attacks at the same time.
 * Its helpers enter moves 1 and 2, where they bind themselves to the root or attack as well. One
 * variable supplies the number throughout, so a single set of states serves for the whole list of
 * values. Each value gets a new fight that is drawn and stepped for several frames.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "controllers/combat/combat_rig.h"

namespace {

/// A controller whose every parameter is `var(0)`: one value for each of `singles`, two for each of
/// `pairs`.
std::string fedFromVariable(const char* type, Lines params, const Lines& singles,
                            const Lines& pairs = {}) {
  for (const std::string& keyword : singles) params.push_back(keyword + " = (var(0))");
  for (const std::string& keyword : pairs) params.push_back(keyword + " = (var(0)), (var(0))");
  // A hit freezes the characters for its pausetime, which may itself be the extreme number. This
  // lets the controller run during the freeze.
  params.push_back("ignorehitpause = 1");
  // The condition holds at times 0, 1 and 2, so later runs meet what the earlier ones left behind.
  return when("Time < 3", type, params);
}

std::string spawning() {
  std::string text;
  for (const std::string type : {"p1", "p2", "front", "back", "left"}) {
    const std::string posType = "postype = " + type;
    text += fedFromVariable("Explod", {"anim = 0", "trans = addalpha", "shadow = 1", posType},
                            {"facing", "vfacing", "bindtime", "removetime", "sprpriority"},
                            {"pos", "vel", "accel", "random", "alpha"});
    text += fedFromVariable("Explod", {"anim = 0", "shadow = 1", posType}, {}, {"scale"});
    text += fedFromVariable("Helper", {"stateno = 1001", posType},
                            {"facing", "size.ground.front", "size.shadowoffset", "supermovetime"},
                            {"pos"});
    text += fedFromVariable("Helper", {"stateno = 1002", posType}, {"facing"});
    text += fedFromVariable("Projectile", {posType}, {"projremovetime", "projsprpriority"},
                            {"projscale", "accel", "velmul"});
  }
  return text + fedFromVariable("GameMakeAnim", {}, {"random"}, {"pos"}) +
         fedFromVariable("MakeDust", {}, {}, {"pos", "pos2"}) +
         fedFromVariable("ModifyExplod", {"id = 1"}, {"sprpriority", "facing"}, {"pos", "scale"});
}

std::string attacking() {
  std::string text =
      fedFromVariable("TargetBind", {}, {"time"}, {"pos"}) +
      fedFromVariable("BindToTarget", {}, {"time"}, {"pos"}) +
      fedFromVariable("TargetVelAdd", {}, {"x", "y"}) + fedFromVariable("NotHitBy", {"value = A"}, {"time"});
  for (const char* type : {"HitAdd", "TargetFacing", "TargetLifeAdd", "TargetPowerAdd"}) {
    text += fedFromVariable(type, {}, {"value"});
  }
  // The shake gets a fixed duration of 9, so that it is running while its frequency, amplitude and
  // phase are extreme.
  return text + fedFromVariable("HitDef", {"attr = S, NA", "envshake.time = 9"},
                                {"numhits", "p1facing", "p2facing", "ground.hittime",
                                 "envshake.freq", "envshake.ampl", "envshake.phase"},
                                {"damage", "pausetime", "sparkxy", "ground.velocity"});
}

// The sanitizers do most of the judging here.
TEST(ExtremeNumbers, LeaveAFightThatRunsAndDraws) {
  using Limits = std::numeric_limits<float>;
  // A helper has variables of its own. This must come first in its state, or the parameters after
  // it would read the helper's var(0) instead of the root's.
  const std::string inherit = once("VarSet", {"var(0) = root, var(0)"});
  // Covers both integer limits, floats beyond the integer range, the smallest positive float, the
  // infinities, NaN and an undefined value, since each takes a different path when converted or
  // calculated with.
  for (const vxParam value :
       {vxParam(INT_MAX), vxParam(INT_MIN), vxParam(-1), vxParam(0), vxParam(1e9f),
        vxParam(Limits::max()), vxParam(Limits::denorm_min()), vxParam(Limits::infinity()),
        vxParam(-Limits::infinity()), vxParam(Limits::quiet_NaN()), vxParam()}) {
    SCOPED_TRACE(value.toFloat());
    CombatRig rig({spawning() + attacking(),
                   inherit + fedFromVariable("BindToRoot", {}, {"time", "facing"}, {"pos"}),
                   inherit + attacking()});
    rig.p1().var[0] = value;
    rig.play(0);
    for (int frame = 0; frame < 6; ++frame) {
      rig.draw();
      rig.step();
    }
    // Without a hit, the target controllers would have had nobody to act on.
    EXPECT_NE(rig.p1().hitState.moveHit, 0);
    // Five position types with two Helper controllers each make 10 helpers in the first frame
    // alone.
    EXPECT_GE(rig.fight().countHelpers(rig.p1(), kAnyId), 10);
    // TargetLifeAdd and TargetPowerAdd were fed the same number, so this checks that their sums
    // are limited instead of wrapping around.
    EXPECT_TRUE(rig.p2().life >= 0 && rig.p2().life <= rig.p2().lifeMax);
    EXPECT_TRUE(rig.p2().power >= 0 && rig.p2().power <= rig.p2().powerMax);
  }
}

}  // namespace
