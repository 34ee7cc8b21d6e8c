/*
 * Runs script controllers on extreme numbers and checks that the fight goes on within its limits,
 * then checks that ordinary controllers stop allocating. The lists carry `#` where a number
 * belongs, and the text made from them reads sysfvar(0) of the root. So the text stays the same
 * for all numbers, and a test stores the number in the player's variable once the rig is ready and
 * before the controllers run. The extreme tests draw frames as well as step them, so that a number
 * stored by a controller also reaches the drawing code.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "controllers/combat/combat_rig.h"
#include "controllers/controller_cases.h"
#include "platform/console.h"
#include "support/allocations.h"

namespace {

// The sanitizers do most of the judging of extreme numbers.

constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Has each `#` read the number that the test puts into the root's sysfvar(0).
std::string withNumber(std::string_view controllers) {
  std::string text;
  // The redirection to the root lets a helper read the number that was stored with its player. It
  // holds a comma of its own, so the parentheses keep it one value in lists such as `pos = #, #`.
  for (const char c : controllers) text += c == '#' ? "(root, sysfvar(0))" : std::string{c};
  return text;
}

// Each entry becomes a state of its own. Where a second controller follows, it puts the first
// one's result to use: VelSet stores a velocity, and PosAdd then moves by it.
constexpr const char* kNumericControllers[] = {
    "PosAdd; x = #",
    "PosAdd; y = #",
    "PosSet; x = #; y = #",
    "VelSet; x = #; y = # | PosAdd; x = vel x; y = vel y | Gravity",
    "Width; value = #, # | PosAdd; x = 1",
    "Offset; x = #; y = #",
    "AngleDraw; value = #",
    "AngleDraw; scale = #, 1",
    "AngleDraw; value = 30; scale = #, #",
    "Trans; trans = addalpha; alpha = #, #",
    "SprPriority; value = # | SuperPause; anim = 100; time = 0",
    "ChangeAnim; value = 300; elem = #",
    "AfterImage @0; time = #; framegap = #; timegap = #",
    "AfterImage @0; time = -1; framegap = 1; palcolor = #; palmul = #, #, #",
    "EnvShake; time = 9; ampl = #; phase = 90",
    "EnvShake; time = #; freq = #; phase = #",
    "Pause; time = #; movetime = #",
    "SuperPause; anim = 100; pos = #, #; time = #; movetime = #; poweradd = #; sound = #, #",
    "PosAdd; x = # | PlaySnd; value = 1, 0; pan = # | SndPan; channel = #; abspan = #",
    "PlaySnd; value = 1, 0; channel = #; lowpriority = 1 | StopSnd; channel = #",
    "AttackMulSet; value = # | AttackDist; value = #",
    "DefenceMulSet; value = # | LifeAdd; value = #",
    "VarAdd; var(#) = # | VarRangeSet; value = 1; first = #; last = # | VarRandom; range = #, #",
    R"(DisplayToClipboard; text = "%d %f %x"; params = #, #, #)",
};

// It ends in a separator, because a list from kNumericControllers is appended to it directly.
constexpr const char* kTrailAndAttack =
    "AfterImage @0; time = -1; framegap = 1; length = 2"
    " | ChangeAnim; value = 200 | HitDef; attr = S, NA; damage = 5 | ";

TEST(ExtremeNumbers, AreSurvivedByTheFramesThatFollow) {
  // Next to the infinities and NaN stand the edges of the conversion to int: 2147483520 is the
  // largest float below 2^31, and -0x1p31 is exactly INT_MIN. 1e-40 is a denormal.
  constexpr float kNumbers[] = {kInfinity, -kInfinity, NAN,     3e38f,  -3e38f, 2147483520.0f,
                                -0x1p31f,  70000.0f,   -700.0f, 1e-40f, 0.0f};
  const console::Capture messages;
  for (const char* controllers : kNumericControllers) {
    const std::string states = stateOf(kStateIntro, kTrailAndAttack + withNumber(controllers));
    FightRig rig({.p1 = {.states = states},
                  .p2 = {.states = states},
                  .stage = "[Reflection]\nintensity = 100\n"});
    for (const float number : kNumbers) {
      SCOPED_TRACE(show(controllers, "with", number));
      // The number is not part of the text, so one rig serves a whole row of numbers and is only
      // restarted between them. The variables are set after the restart, for the new fight.
      rig.restart();
      rig.p1().sysFVar[0] = vxParam(number);
      // Player 2 runs the same states on an ordinary number, so one side's extreme values meet a
      // normal opponent.
      rig.p2().sysFVar[0] = vxParam(1.0f);
      // What one frame stores may first be used by the next, so a single frame would not be
      // enough.
      for (int frame = 0; frame < 4; ++frame) {
        rig.step();
        rig.draw();
      }
      for (const gmChara* fighter : rig.fight().players) {
        EXPECT_TRUE(fighter->life >= 0 && fighter->life <= fighter->lifeMax);
      }
    }
  }
}

/// Each is run once for every position type.
constexpr const char* kPlacedControllers[] = {
    "Explod; anim = 0; trans = addalpha; shadow = 1; facing = #; vfacing = #; bindtime = #;"
    "removetime = #; sprpriority = #; pos = #, #; vel = #, #; accel = #, #; random = #, #;"
    "alpha = #, #",
    "Explod; anim = 0; shadow = 1; scale = #, #",
    "Helper; stateno = 1001; facing = #; size.ground.front = #; size.shadowoffset = #;"
    "supermovetime = #; pos = #, #",
    "Helper; stateno = 1002; facing = #",
    "Projectile; projremovetime = #; projsprpriority = #; projscale = #, #; accel = #, #;"
    "velmul = #, #",
};

// These join the spawning move once, after the placed controllers, and so without a position type.
constexpr const char* kEffectControllers[] = {
    "GameMakeAnim; random = #; pos = #, #",
    "MakeDust; pos = #, #; pos2 = #, #",
    "ModifyExplod; id = 1; sprpriority = #; facing = #; pos = #, #; scale = #, #",
};

// The target controllers are listed before the HitDef that can give them a target. They depend on
// firing again in a later frame, which `atFirst` allows for. The list serves twice, at the end of
// the first move and as the whole of the third.
constexpr const char* kAttackControllers[] = {
    "TargetBind; time = #; pos = #, #",
    "BindToTarget; time = #; pos = #, #",
    "TargetVelAdd; x = #; y = #",
    "NotHitBy; value = A; time = #",
    "HitAdd; value = #",
    "TargetFacing; value = #",
    "TargetLifeAdd; value = #",
    "TargetPowerAdd; value = #",
    "HitDef; attr = S, NA; numhits = #; p1facing = #; p2facing = #; ground.hittime = #;"
    "envshake.time = 9; envshake.freq = #; envshake.ampl = #; envshake.phase = #; damage = #, #;"
    "pausetime = #, #; sparkxy = #, #; ground.velocity = #, #",
};

/// Has the controllers fire in a state's first frames, whatever hit pause the numbers bring about.
std::string atFirst(std::span<const char* const> controllers, const std::string& moreLines = "") {
  std::string text;
  for (std::string lines : controllers) {
    // The lines go in right behind the type, so "HitAdd; value = #" becomes "HitAdd; trigger1 =
    // time < 3; ignorehitpause = 1; value = #". An entry needs at least one `;`, as inserting at
    // npos throws.
    lines.insert(lines.find(';'), "; trigger1 = time < 3; ignorehitpause = 1");
    // `moreLines` has to bring its own leading `;`. The closing `|` lets the results of several
    // calls be joined as they are.
    text += withNumber(lines) + moreLines + "|";
  }
  return text;
}

TEST(ExtremeNumbers, AreSurvivedByWhatIsSpawnedHitAndBound) {
  std::string spawning;
  for (const std::string type : {"p1", "p2", "front", "back", "left"}) {
    spawning += atFirst(kPlacedControllers, "; postype = " + type);
  }
  const std::string attacking = atFirst(kAttackControllers);
  // The Helper entries ask for states 1001 and 1002. BindToRoot passes through `withNumber` alone,
  // so it is not limited to the first three frames.
  const std::vector<std::string> moves = {
      spawning + atFirst(kEffectControllers) + attacking,
      withNumber("BindToRoot; time = #; facing = #; pos = #, #"), attacking};

  using Limits = std::numeric_limits<float>;
  // Integers and floats are both here because a script value keeps its kind, and each kind has its
  // own conversions to get through. The last one is default-constructed and holds no number.
  for (const vxParam number : {vxParam(INT_MAX), vxParam(INT_MIN), vxParam(-1), vxParam(0),
                               vxParam(1e9f), vxParam(Limits::max()), vxParam(Limits::denorm_min()),
                               vxParam(kInfinity), vxParam(-kInfinity), vxParam(NAN), vxParam()}) {
    SCOPED_TRACE(show(number));
    CombatRig rig(moves);
    rig.p1().sysFVar[0] = number;
    rig.play(0);
    for (int frame = 0; frame < 6; ++frame) {
      // Drawing comes first, so that the picture is also made before the first of these steps.
      rig.draw();
      rig.step();
    }
    // Without a hit, the target controllers would have had nothing to work on and the test would
    // prove little.
    EXPECT_NE(rig.p1().hitState.moveHit, 0);
    // Two Helper entries at five position types make ten helpers from a single frame of firing.
    EXPECT_GE(rig.fight().countHelpers(rig.p1(), kAnyId), 10);
    EXPECT_TRUE(rig.p2().life >= 0 && rig.p2().life <= rig.p2().lifeMax);
    EXPECT_TRUE(rig.p2().power >= 0 && rig.p2().power <= rig.p2().powerMax);
  }
}

TEST(EverydayControllers, AllocateNothing) {
  FightRig rig(
      stateOf(kStateIntro,
              "VelSet; x = 0.1 | PosAdd; x = vel x | Width; value = 5, 5 | AngleDraw; value = time"
              " | Trans; trans = add | ChangeAnim; value = 300; elem = 2 | AfterImage; time = 9"
              " | VarAdd; var(0) = 1 | VarRandom; v = 1 | PowerAdd; value = 1 | EnvShake"
              R"( | DisplayToClipboard; text = "%f is too long for a short string"; params = time)"
              R"( | AppendToClipboard; text = "and so is this, at tick %d"; params = time)"));
  // The first three frames may still allocate, for instance to let buffers grow. The twenty after
  // them may not.
  rig.step(3);
  const size_t before = allocationCount();
  rig.step(20);
  EXPECT_EQ(allocationCount(), before);
  // VarAdd adds 1 a frame, and 3 + 20 = 23 shows that the state really ran throughout the measured
  // frames.
  EXPECT_EQ(rig.p1().var[0], vxParam(23));
}

}  // namespace
