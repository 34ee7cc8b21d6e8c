/*
 * Covers the visual effects that a fight's characters create: explods, which can later be changed,
 * removed or timed by id, and the common effects of GameMakeAnim and MakeDust, which those
 * controllers don't reach. Most tests let move 0 make one explod and compare its fields at the end
 * of that frame, when it has already moved and aged once. Move 1, where there is one, then works
 * on the existing explod. The common effects are judged by the pixels they leave on the screen.
 */
#include <gtest/gtest.h>

#include "controllers/combat/combat_rig.h"
#include "platform/console.h"
#include "platform/random.h"

namespace {

/// Player 1 has made one explod of its endless action 0 with these lines.
struct ExplodRig : CombatRig {
  explicit ExplodRig(const std::string& params, const std::string& nextMove = "")
      : CombatRig({"Explod @0; anim = 0; " + params, nextMove}) {}

  Explod& make() {
    play(0);
    return *explods().at(0);
  }
};

TEST(Explod, IsPlacedAndTurnedByItsPositionType) {
  struct Row {
    const char* type;
    float x;
    float y;
    int turn;
  };
  // Both fighters face left. The explod has moved once when the frame ends.
  for (const Row& row : {Row{"p1", -50, -20, -1},
                         {"p2", 30, -20, -1},
                         {"front", -150, -220, 1},
                         {"back", 150, -220, -1},
                         {"left", -150, -220, 1},
                         {"right", 170, -220, 1}}) {
    SCOPED_TRACE(row.type);
    // The screen spans -160 to 160 and its top is at -200. For p1, facing left, x is -40 - 10 =
    // -50. Front is then the left edge, -160 + 10 = -150, and back the right edge, 160 - 10 = 150.
    // The postype right counts outwards: 160 + 10 = 170.
    ExplodRig rig(std::string("pos = 10, -20; vel = 2; accel = 1; postype = ") + row.type);
    rig.p1().turn();
    const Explod& explod = rig.make();
    const auto turn = static_cast<float>(row.turn);
    // The frame moves the explod by its old velocity of 2 and only then adds the acceleration, so
    // the position has gained 2 while the velocity already reads 3. Both are mirrored by the
    // explod's facing.
    EXPECT_EQ(explod.pos, (sVECTOR{row.x + 2 * turn, row.y, 1}));
    EXPECT_EQ(explod.vel.x, 3 * turn);
    EXPECT_EQ(explod.facing, row.turn);
  }
}

TEST(Explod, ByDefaultPlaysOnceAndStandsStillInPauses) {
  ExplodRig rig("facing = 1/0; removetime = 1/0");
  const Explod& explod = rig.make();
  EXPECT_EQ(explod.pos, rig.p1().pos);
  EXPECT_EQ(std::tuple(explod.id, explod.facing, explod.bindTime), std::tuple(0, 1, 0));
  EXPECT_EQ(explod.removeTime, Explod::kRemoveAtAnimEnd);
  // The layer without ontop is 0x10000, and a sprpriority of 0 sits at 0x100 within it, which
  // leaves room for negative priorities.
  EXPECT_EQ(explod.getPriority(), 0x10100);
  EXPECT_EQ(explod.trans, Explod::kFrameTrans);
  EXPECT_TRUE(explod.ignoreHitPause);
  EXPECT_FALSE(explod.superMove || explod.castsShadow || explod.removeOnGetHit);
}

TEST(Explod, TakesItsSettings) {
  ExplodRig rig(
      "id = 2.9; vfacing = -3; velocity = 1, 2; vel = 8, 9; scale = 2;"
      "sprpriority = 500; ontop = 1; removetime = 9; supermove = 1;"
      "supermovetime = 4; pausemovetime = 5; removeongethit = 1; ignorehitpause = 0;"
      "trans = addalpha; alpha = 300, 7");
  const Explod& explod = rig.make();
  // The id 2.9 loses its fraction, and removetime 9 has counted down once to 8.
  EXPECT_EQ(std::tuple(explod.id, explod.vFacing, explod.removeTime), std::tuple(2, -3, 8));
  // When both spellings are given, velocity wins over vel.
  EXPECT_EQ(explod.vel, (sVECTOR{1, 2}));
  EXPECT_EQ(std::pair(explod.scaleX, explod.scaleY), std::pair(2.0f, 1.0f));
  // sprpriority 500 is limited to 128, so the result is 0x20000 for ontop, plus 0x100, plus 0x80.
  EXPECT_EQ(explod.getPriority(), 0x20180);
  EXPECT_EQ(std::pair(explod.superMoveTime, explod.pauseMoveTime), std::pair(4, 5));
  EXPECT_TRUE(explod.superMove && explod.removeOnGetHit && !explod.ignoreHitPause);
  EXPECT_EQ(std::tuple(explod.transMode, explod.transSource, explod.transDest),
            std::tuple(BLEND_ADD, 255, 7));
}

TEST(Explod, ShadowIsThreeClampedChannels) {
  constexpr int kNone = -1;
  // Channels are limited to 0 to 255 and packed as red, green, blue: 300, -1, 64 becomes 255, 0,
  // 64. A lone 16 is red only. kNone keeps "no shadow" apart from a black shadow, which is 0.
  for (const auto& [line, colour] : {std::pair{"shadow = 0, 0, 0", 0},
                                     {"shadow = 300, -1, 64", 0xff0040},
                                     {"shadow = 16", 0x100000},
                                     {"shadow = -1", kNone}}) {
    ExplodRig rig(line);
    const Explod& explod = rig.make();
    EXPECT_EQ(explod.castsShadow ? explod.shadowColor : kNone, colour) << line;
  }
}

TEST(Explod, RandomDrawsOnlyForTheAxesThatSpread) {
  ExplodRig rig("random = 0, 101");
  // Restarting after the rig is built discards the numbers its first frames may have drawn. The x
  // spread of 0 must draw nothing, or y would get the second number instead of the first. A spread
  // of 101 gives offsets from -50 to 50.
  restartRandom();
  const int first = nextRandom();
  restartRandom();
  EXPECT_EQ(rig.make().pos, (sVECTOR{-40, static_cast<float>(first % 101 - 50), 1}));
}

TEST(Explod, WithoutAnimAbandonsTheState) {
  CombatRig rig({"Explod @0; anim = 12345 | Explod @0; id = 1 | Explod @0; anim = 0"});
  const console::Capture output;
  rig.play(0);
  // The message appears exactly once, and the last Explod, which is valid, makes nothing: the
  // state was left before reaching it.
  EXPECT_EQ(output.text(), "Explod animが定義されていません。\n");
  EXPECT_TRUE(rig.explods().empty());
}

TEST(ModifyExplod, ChangesOnlyWhatItIsGiven) {
  ExplodRig rig(
      "pos = 1, -40; scale = 1, 3; vel = 1, 2; sprpriority = 4; bindtime = -1;"
      "postype = p2; removetime = -1",
      "ModifyExplod @0; pos = 30; scale = 2; velocity = 5; ontop = 1; bindtime = 1/0;"
      "facing = 5; vfacing = 1/0; removetime = 0"
      " | ModifyExplod @1; sprpriority = -300 | ModifyExplod @2; ontop = 0");
  const Explod& explod = rig.make();
  rig.play(1);
  // The endless bind holds the explod to player 2, who faces left at 40, so x is 40 - 30 = 10 and
  // the velocity doesn't show. A pos with x alone puts y back to 0, whereas scale and velocity
  // keep their old y.
  EXPECT_EQ(explod.pos, (sVECTOR{10, 0, 1}));
  EXPECT_EQ(std::pair(explod.scaleX, explod.scaleY), std::pair(2.0f, 3.0f));
  EXPECT_EQ(explod.vel, (sVECTOR{5, 2}));
  EXPECT_EQ(std::tuple(explod.facing, explod.vFacing, explod.bindTime), std::tuple(1, 0, -1));
  // One value per frame: sprpriority 4 moves to the ontop layer, then -300 is limited to -128 and
  // gives 0x100 - 0x80 = 0x80, then ontop = 0 returns it to the lower layer.
  for (const int priority : {0x20104, 0x20080, 0x10080}) {
    EXPECT_EQ(explod.getPriority(), priority);
    rig.step();
  }
}

TEST(Explods, AreModifiedAcrossTheFamilyButRemovedOnlyByTheirOwnerOnceListed) {
  CombatRig rig(
      {"Explod @0; anim = 0; id = 1 | Explod @0; anim = 0; id = 2"
       " | Helper @0; stateno = 1001",
       "Explod @0; anim = 0; id = 1 | ModifyExplod @0; id = 1; scale = 4"
       " | RemoveExplod"});
  rig.play(0);
  // One explod with id 1 is player 1's and the other the helper's. The helper's RemoveExplod has
  // already run in this frame, but its own explod was too new to be found.
  ASSERT_EQ(rig.explods(1).size(), 2);
  for (const Explod* explod : rig.explods()) EXPECT_EQ(explod->scaleX, explod->id == 1 ? 4 : 1);

  // The helper's second RemoveExplod now finds its explod, and leaves player 1's two alone.
  rig.step();
  ASSERT_EQ(rig.explods().size(), 2);
  for (const Explod* explod : rig.explods()) EXPECT_EQ(explod->getOwner(), &rig.p1());
}

TEST(Explods, ThatGoOnGetHitGoWhenAnyOfTheFamilyIsHit) {
  CombatRig rig({"Explod @0; anim = 0; id = 1; removeongethit = 1 | Explod @0; anim = 0; id = 2"
                 " | Helper @0; stateno = 1001",
                 "Explod @0; anim = 0; id = 3; removeongethit = 1"},
                {.p2 = {.states = attackStateOf(CombatRig::kFirstMove,
                                                "HitDef @0; attr = S, NA; damage = 10")}});
  rig.play(0);
  // The helper makes explod 3 itself, so its removal shows that a hit on player 1 also reaches
  // explods owned by a helper.
  rig.play(1, *rig.fight().findHelper(rig.p1(), kAnyId));
  rig.land(0, rig.p2());
  EXPECT_EQ(rig.p1().life, 990);
  EXPECT_EQ(rig.explods(1).size() + rig.explods(3).size(), 0U);
  EXPECT_EQ(rig.explods(2).size(), 1U);
}

TEST(ExplodBindTime, SetsTheRemoveTime) {
  // The explod has counted one frame off when the frame ends.
  for (const auto& [params, left] :
       std::vector<std::pair<std::string, int>>{{"id = 1/0", 0},
                                                {"id = 3; value = 9", 8},
                                                {"time = 5; value = 9", 4},
                                                {"id = 4", Explod::kRemoveAtAnimEnd}}) {
    // Without a value the remove time is set to 1, which the same frame counts down to 0. An id of
    // 1/0 matches the explod with id 3, time wins over value, and the unmatched id 4 changes
    // nothing.
    ExplodRig rig("id = 3", "ExplodBindTime @0; " + params);
    rig.make();
    rig.play(1);
    EXPECT_EQ(rig.explods().at(0)->removeTime, left) << params;
  }
}

TEST(CommonEffects, AreDrawnWhereTheyWereMadeUntilTheirActionEnds) {
  const std::string outOfReach = " | RemoveExplod | ModifyExplod; vel = 9";
  for (const auto& [controller, area] : std::vector<std::pair<std::string, const char*>>{
           {"GameMakeAnim @0; value = 100; pos = 5, -10", "113,188 4x4"},
           {"GameMakeAnim @0; pos = 5, -10; under = 1", "none"},
           {"GameMakeAnim @0; pos = 50, -10; under = 1", "68,188 4x4"},
           {"GameMakeAnim @0; value = 12345", "none"},
           {"MakeDust @0", "118,198 4x4"},
           {"MakeDust @0; pos = 10, -5; pos2 = -10, -15", "108,183 24x14"}}) {
    CombatRig rig({controller + outOfReach});
    // Player 1 now faces left at -40, which is 120 on the screen, with the ground at 200. For pos
    // = 5, -10 the centre is 115, 190, and a 4 by 4 sprite starts at 113, 188. The two dust clouds
    // start at 108, 193 and 128, 183, so their common box is 24 by 14. An effect with under = 1 is
    // hidden while it lies behind the body.
    rig.p1().turn();
    rig.play(0);
    rig.step(2);
    EXPECT_EQ(rig.areaOf(kRigEffect), area) << controller;
    rig.step(3);
    EXPECT_EQ(rig.areaOf(kRigEffect), "none") << controller;
  }
}

}  // namespace
