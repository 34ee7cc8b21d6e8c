#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "chara/contact.h"
#include "core/game_task.h"
#include "fight/object_index.h"
#include "fight/pause_kind.h"
#include "fight/round.h"
#include "stage/stage_host.h"

class gmAir;
class gmFight;
class gmSoundArchive;
class gmSpriteArchive;
class gmStage;
class LifebarScreen;
struct gmHitDef;
struct HitDefParams;

/// What `gmGameTaskGame::removeObjects` removes.
enum class RemoveSelector { FamilyHelpers, OwnExplods };

/// The fight: one round between two characters on one stage.
///
/// What is spawned during a frame is pending until that frame's end, and what is finished stays
/// until then, so a pointer that a query hands out is good for the rest of the frame. A character's
/// family is its root and everything spawned from it. Queries see live objects only, oldest first;
/// those that collect append to what the list already holds.
class gmGameTaskGame : public gmGameTask, private StageHost {
 public:
  /// The codes of `next`.
  static constexpr int kBuildFight = 0;
  static constexpr int kLeaveToTitleMenu = 10;

  static constexpr int kRoundTicks = 3600;
  static constexpr int kFirstPlayerId = 32;

  // What one side, its fighter and the fighter's helpers, may hold at once of each kind of object
  // that scripts spawn. A side's own effects and hit sparks count against it alone, so one that
  // spawns without end never takes the other's room. Finished objects count until they are deleted
  // at the end of their frame, or a helper that spawns its successor would never end a frame.
  static constexpr size_t kMaxHelpers = 1024;
  static constexpr size_t kMaxExplods = 1024;
  static constexpr size_t kMaxProjectiles = 1024;
  /// The hits and guards that one side's attacks may land in one hit pass. Two full sides that
  /// reach each other would otherwise land a million a frame; the side's attacks that are left
  /// wait for the next pass.
  static constexpr size_t kMaxHitsPerPass = 1024;

  gmGameTaskGame();
  ~gmGameTaskGame() override;

  /// Builds the fight from the selection. If it cannot, it says why, requests the title menu and
  /// returns `kTaskEnded`.
  int init(int param) override;
  void exit() override;
  int next(int code) override;
  int update(int arg) override;
  void draw(SDL_Surface* target) override;

  int newPlayerId() { return nextPlayerId_++; }
  RoundPhase getRoundPhase() const;

  /// Whether `object`, which is null or came out of a `TaskHandle`, still takes part in the fight.
  static bool isAlive(const sMicroTask_Base* object) { return object && !object->isFinished(); }
  /// The `AssertSpecialFlags` of all live characters and helpers together. While the fight is drawn
  /// this takes constant time.
  int getAssertSpecialFlags() const;

  // Spawning and removing.

  /// The object has its first update at the end of this frame. A helper, projectile or explod for
  /// which its side has no room is discarded; the result says whether the object was taken.
  bool addObject(std::unique_ptr<sMicroTask_Base> object);
  bool addHelper(std::unique_ptr<gmChara> helper);
  /// Whether side 0 or 1 may spawn one more object of this kind. Any other kind has no bound.
  bool hasRoomFor(MicroTaskKind kind, int side) const;
  /// Finishes the objects with this id, except pending ones and the engine's own explods.
  void removeObjects(RemoveSelector selector, const gmChara& owner, int id);
  /// For the family's explods with this id. `kAnyId` takes in the engine's own explods too.
  void setExplodRemoveTime(const gmChara& chara, int id, int time);
  /// Finishes those of the family's explods that are to go when it is hit.
  void removeExplodsOnGetHit(const gmChara& chara);

  // Hits, pauses and pushing.

  /// Tries every hit definition on every character, and deletes those that are spent.
  void resolveHits();
  /// Replaces the character's hit definition. The new one is tried from the next hit pass on.
  gmHitDef& addHitDef(gmChara& owner, const HitDefParams& params);
  /// The character's hit definitions, but not its helpers', hit nothing from now on.
  void retireHitDefs(const gmChara& owner);
  /// Starts a pause; the time of the other kind is kept. `PauseKind::None` ends both.
  void setPause(const sMicroTask_Base& starter, PauseKind kind, int time, bool pauseBackground);
  /// Pushes the other fighter out of a fighter that has just moved. Returns whether it had to.
  bool pushApart(const gmChara& mover);

  // The resources that all characters share; null once the fight has exited.

  gmSoundArchive* getCommonSounds() const;
  gmSpriteArchive* getFightFxSprites() const;
  gmAir* getFightFxAnims() const;

  // Fighters. A helper is never an enemy, a partner or a player, but it asks for its side.

  int countEnemies(const gmChara& chara) const;
  void collectEnemies(const gmChara& chara, std::vector<gmChara*>& enemies) const;
  gmChara* findEnemy(const gmChara& chara) const;
  /// Nearest in x alone.
  gmChara* findNearestEnemy(const gmChara& chara) const;
  int countPartners(const gmChara& chara) const;
  gmChara* findPartner(const gmChara& chara) const;
  gmChara* findPlayerById(int id) const;
  bool playerIdExists(int id) const { return findPlayerById(id) != nullptr; }
  /// The fighters and then all helpers.
  void collectCharacters(std::vector<gmChara*>& characters) const;

  // Spawned objects. The engine's own explods match no id, and an id below 1 matches any helper.

  /// Of the character's family.
  int countHelpers(const gmChara& chara, int id) const;
  gmChara* findHelper(const gmChara& chara, int id) const;
  int countProjectiles(const gmChara& chara, int id) const;
  void collectExplods(const gmChara& chara, std::vector<Explod*>& explods, int id) const;
  /// Of the character alone, not of its family.
  int countExplods(const gmChara& chara, int id) const;

  // Targets, by the id of the hit that marked them. One that was marked twice counts twice.

  int countTargets(const gmChara& chara, int id) const;
  gmChara* findTarget(const gmChara& chara, int id) const;
  void collectTargets(const gmChara& chara, std::vector<gmChara*>& targets, int id) const;
  /// Keeps only the marks with `excludeId`, or only the oldest of them. `kAnyId` keeps none.
  void dropTargets(gmChara& chara, int excludeId, bool keepOne);

  // A fight is one round and nobody keeps the score, so these answers are fixed.

  int getWinnerSide() const { return 0; }
  int getLoserSide() const { return 1; }
  bool isWinByKO() const { return false; }
  bool isDrawGame() const { return false; }
  int getMatchNo() const { return 1; }
  bool isMatchOver() const { return false; }
  int getRoundsExisted() const { return 1; }

  /// Player 1 and player 2.
  std::array<gmChara*, 2> players{};

  RoundState roundState = RoundState::NotBegun;
  /// The frames so far in which no pause ran.
  int gameTime = 0;
  /// The ticks that are left of the round.
  int roundTimer = kRoundTicks;

  /// Oldest first. It grows through `addHitDef` alone.
  std::vector<std::shared_ptr<gmHitDef>> hitDefs;

  PauseKind pauseKind = PauseKind::None;
  int superPauseTime = 0;
  /// It stands still while a SuperPause runs.
  int pauseTime = 0;
  /// The root of whoever started the running SuperPause.
  TaskHandle<sMicroTask_Base> superPauseRoot;
  /// Whether the stage's backgrounds stand still.
  bool bgPaused = false;

 private:
  bool buildFight();
  bool loadStage();
  bool loadFighter(int side);
  /// Makes an object and lists it at once.
  template <typename T>
  T* enlist();

  bool pausesBackground() const override { return bgPaused; }
  bool hidesBackground() const override;
  bool hidesForeground() const override;

  void updateObjects(int arg);
  void gatherDefenders();
  /// Tries the attack on each of these places in `defenders_`, until the side has no hits left.
  void tryAttack(gmHitDef& attack, const gmChara& attacker, std::span<const uint32_t> defenders,
                 size_t& hitsLeft);
  void mergePendingTasks();
  void sweepFinishedObjects();
  void stepPause();
  void endSuperPause();
  void clearPause();

  /// Returns whether the fight goes on.
  bool stepRound();
  void stepIntro();
  void stepReady();
  void stepFighting();
  void closeRound();
  void stepOver();
  bool fighterAsserts(int flag) const;
  Verdict judgeRound() const;

  /// Takes one frame off, and returns whether there was one left to take.
  static bool countDown(int& frames) {
    if (frames <= 0) return false;
    --frames;
    return true;
  }

  std::unique_ptr<gmFight> fightResources_;
  std::unique_ptr<LifebarScreen> lifebarScreen_;
  gmStage* stage_ = nullptr;

  MicroTaskList pendingTasks_;
  ObjectIndex index_;
  /// What the hit pass reads of a defender for every attack, kept apart from the character so
  /// that a crowd's attacks on a crowd read one small list. Good while `stamp` is `contactStamp_`.
  struct DefenderView {
    gmChara* chara;
    BoxBounds body;
    bool guardsWhenMissed = false;
    uint64_t stamp = 0;
  };

  /// Whom the hit pass tries: everybody, and by side its enemies, as places in `defenders_`.
  /// Members keep their capacity.
  std::vector<DefenderView> defenders_;
  std::vector<uint32_t> everybody_;
  std::array<std::vector<uint32_t>, 2> opponents_;
  /// Moves on whenever an attack lands, since what that runs may change any character.
  uint64_t contactStamp_ = 0;
  /// The fight's characters, as `collectCharacters` gives them; kept for its capacity.
  std::vector<gmChara*> characters_;
  /// No script runs during a draw, so the flags are gathered once for all objects.
  std::optional<int> flagsWhileDrawing_;

  int nextPlayerId_ = kFirstPlayerId;
  int phaseTimer_ = 0;
  Verdict verdict_ = Verdict::Undecided;
};

/// The fight, from the start of its `init` to the end of its `exit`; null on every other screen.
gmGameTaskGame* getCurrentFight();

/// The fighter of side 0 or 1; null for any other side, and outside a fight.
gmChara* getPlayer(int side);

bool isBackgroundPaused();
