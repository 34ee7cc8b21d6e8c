#include <gtest/gtest.h>

#include <functional>

#include "controllers/combat/combat_rig.h"

namespace {

/// Every move of these rigs spawns this many in each of its frames, which fills a bound of 1024 in
/// exactly 16 frames.
constexpr int kSpawnsPerFrame = 64;
constexpr int kFramesToFill = 16;

/// A move of `controller`, run in every frame, `kSpawnsPerFrame` times.
std::string spawnEveryFrame(const std::string& controller) {
  std::string move = controller;
  for (int copy = 1; copy < kSpawnsPerFrame; ++copy) move += " | " + controller;
  return move;
}

/// High over the fighters, where the rig's hit sparks never are.
const std::string kEndlessExplod = "Explod; anim = 0; removetime = -1; pos = 0, -150; id = 1";

/// Both fighters have the same moves, so that either side can fill its room.
struct BoundsRig : CombatRig {
  explicit BoundsRig(const std::vector<std::string>& moves)
      : CombatRig(moves, {.p2 = {.states = movesOf(moves)}}) {}

  static std::string movesOf(const std::vector<std::string>& moves) {
    std::string text;
    for (size_t move = 0; move < moves.size(); ++move) {
      text += attackStateOf(kFirstMove + static_cast<int>(move), moves[move]);
    }
    return text;
  }

  /// Those of the fighter's family.
  size_t explodsOf(gmChara& fighter, int id = kAnyId) {
    std::vector<Explod*> found;
    fight().collectExplods(fighter, found, id);
    return found.size();
  }
};

TEST(Bounds, TheLastSpawnUnderABoundIsTakenAndTheNextRefused) {
  struct Row {
    const char* kind;
    std::string controller;
    std::function<size_t(BoundsRig&, gmChara&)> count;
    size_t bound;
  };
  const Row rows[] = {
      {"explods", kEndlessExplod, [](BoundsRig& rig, gmChara& c) { return rig.explodsOf(c); },
       gmGameTaskGame::kMaxExplods},
      {"projectiles", "Projectile; projanim = 0",
       [](BoundsRig& rig, gmChara& c) { return rig.fight().countProjectiles(c, kAnyId); },
       gmGameTaskGame::kMaxProjectiles},
      {"helpers", "Helper; stateno = 1001",
       [](BoundsRig& rig, gmChara& c) { return rig.fight().countHelpers(c, kAnyId); },
       gmGameTaskGame::kMaxHelpers},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    BoundsRig rig({spawnEveryFrame(row.controller), "Null"});
    rig.play(0);
    rig.step(kFramesToFill - 2);
    EXPECT_EQ(row.count(rig, rig.p1()), row.bound - kSpawnsPerFrame);
    rig.step();
    EXPECT_EQ(row.count(rig, rig.p1()), row.bound);
    rig.step(3);
    EXPECT_EQ(row.count(rig, rig.p1()), row.bound);

    // The other side spawns as freely as ever.
    rig.play(0, rig.p2());
    EXPECT_EQ(row.count(rig, rig.p2()), static_cast<size_t>(kSpawnsPerFrame));
  }
}

TEST(Bounds, ARemovedExplodFreesItsPlaceWhenItsFrameEnds) {
  BoundsRig rig({spawnEveryFrame(kEndlessExplod),
                 "RemoveExplod @0; id = 1 | Explod; anim = 0; removetime = -1; id = 2"});
  rig.play(0);
  rig.step(kFramesToFill);
  ASSERT_EQ(rig.explodsOf(rig.p1()), gmGameTaskGame::kMaxExplods);

  rig.play(1);
  EXPECT_EQ(rig.explodsOf(rig.p1()), 0U);
  rig.step();
  EXPECT_EQ(rig.explodsOf(rig.p1(), 2), 1U);
}

TEST(Bounds, ASideOutOfRoomForExplodsLosesItsOwnSparksButNotItsOpponents) {
  const std::string attack = "HitDef @0; attr = S, NA; damage = 10";
  BoundsRig rig({spawnEveryFrame(kEndlessExplod), attack});
  rig.play(0);
  rig.step(kFramesToFill);
  ASSERT_EQ(rig.explodsOf(rig.p1()), gmGameTaskGame::kMaxExplods);

  rig.land(1);
  EXPECT_EQ(rig.p2().life, 990);
  EXPECT_EQ(rig.areaOf(kRigEffect), "none");

  // Once both have shaken off the hit.
  rig.step(20);
  rig.land(1, rig.p2());
  EXPECT_EQ(rig.p1().life, 990);
  EXPECT_NE(rig.areaOf(kRigEffect), "none");
}

/// Forty helpers in the state of `move`.
std::string crowdIn(int move) {
  std::string crowd;
  for (int helper = 0; helper < 40; ++helper) {
    crowd += (helper ? " | " : "") + std::string("Helper @0; stateno = ") +
             std::to_string(CombatRig::kFirstMove + move);
  }
  return crowd;
}

/// The life that the fighter's side has lost.
int lostBy(FightRig& rig, const gmChara& fighter) {
  std::vector<gmChara*> characters;
  rig.fight().collectCharacters(characters);
  int lost = 0;
  for (const gmChara* chara : characters) {
    if (chara->playerIndex == fighter.playerIndex) lost += chara->lifeMax - chara->life;
  }
  return lost;
}

TEST(Bounds, EachSideLandsAtMostItsHitsInAFrameAndTheRestWait) {
  // The attacks of a crowd of 40 reach all 41 of the other side: 1640 hits, were it not for the
  // bound.
  const std::vector<std::string> moves{crowdIn(2), crowdIn(3),
                                       "HitDef @0; attr = S, NA; damage = 1", "Null"};
  constexpr auto kBound = static_cast<int>(gmGameTaskGame::kMaxHitsPerPass);
  for (const bool bothAttack : {true, false}) {
    SCOPED_TRACE(bothAttack ? "both sides attack" : "player 1's side attacks");
    BoundsRig rig(moves);
    rig.p1().requestedStateNo = CombatRig::kFirstMove;
    rig.p2().requestedStateNo = CombatRig::kFirstMove + (bothAttack ? 0 : 1);
    rig.step(2);
    EXPECT_EQ(lostBy(rig, rig.p2()), kBound);
    EXPECT_EQ(lostBy(rig, rig.p1()), bothAttack ? kBound : 0);
    if (bothAttack) continue;

    // None of the attackers was hit, so the attacks that were not tried land now. The one that
    // met the bound after 40 hits has landed, and hits nobody more.
    rig.step();
    EXPECT_EQ(lostBy(rig, rig.p2()), 40 * 41 - 1);
  }
}

}  // namespace
