#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chara/after_image.h"
#include "chara/hit_def.h"
#include "chara/shadow_caster.h"
#include "chara/sprite_priority.h"
#include "chara/state_numbers.h"
#include "core/data_path.h"
#include "core/def_map.h"
#include "core/micro_task.h"
#include "core/text_lines.h"
#include "graphics/air_player.h"
#include "platform/numbers.h"
#include "script/env.h"
#include "scriptimage/constants.h"

class gmAir;
class gmCommand;
class gmSoundArchive;
class gmSpriteArchive;
class gmStage;
class vxScript;
struct CharaPackage;

/// What `gmChara::load` reads besides the definition file and the portraits.
enum LoadFlags : int {
  LOAD_PORTRAITS = 0,
  LOAD_ALLSPRITES = 0x01,
  LOAD_PALETTE = 0x02,
  LOAD_ANIM = 0x04,
  LOAD_SOUND = 0x08,
  LOAD_ANIMPLAYER = 0x10,
  /// The compiled script, and from it the names and the limits of life and power.
  LOAD_SCRIPT = 0x40,
  LOAD_COMMANDS = 0x80,
  LOAD_EVERYTHING = 0xff,
};

/// A rotation and scale of the character's frame and boxes. Only the angle outlasts the frame.
struct AngleDraw {
  bool on = false;
  /// In radians.
  float angle = 0;
  float xscale = 1;
  float yscale = 1;
};

/// A fighter, or a helper that a fighter's script spawned. The front end loads characters too, for
/// their names and portraits.
///
/// It is an open record: triggers, controllers and the fight read and write its members directly.
/// Nothing here moves a character by its velocity; that is left to its scripts.
class gmChara : public sMicroTask_Base, public LineHandler, public ShadowCaster {
 public:
  static constexpr int kVarCount = 128;
  using Variables = std::array<vxParam, kVarCount>;

  /// The system variable that a pause sets to 1 when it freezes the character. Scripts clear it.
  static constexpr int kPosFreezeSysVar = 64;
  /// The system variable that mirrors `isBoundToScreen`.
  static constexpr int kScreenBoundSysVar = 66;

  /// The `bindFacing` that leaves a bound character's facing alone.
  static constexpr int kKeepFacing = 0;

  static constexpr int kDefaultLife = 1000;
  static constexpr int kDefaultPowerMax = 3000;

  /// A fighter with nothing loaded. It is its own root.
  gmChara() : gmChara(TASK_PLAYER) {}

  /// Loads the package that the definition file describes, as far as the `LoadFlags` say. Gives 0,
  /// or -1 without sprites or with a damaged script. A missing script ends the program.
  int load(const Path& definition, int flags);
  /// Undoes `load`, and forgets the state, position and one-frame settings. A helper keeps what it
  /// shares with its root.
  void release();
  /// Files one line of the definition file in `defMap`.
  int handleLine(std::string_view line) override;

  /// Places a loaded fighter on the stage as player `side`, 0 or 1, and runs `kStateRoundStart`.
  void startRound(gmStage* fightStage, int side);
  /// A new character that shares this one's package and stage. The caller hands it to the fight.
  std::unique_ptr<gmChara> createHelper();

  int update(int arg) override;
  /// Runs the special states and the current one, following state changes as they are asked for.
  void stepStates();
  /// Whether the fight's pause, if any, lets the character act.
  bool canMove() const;

  void draw(SDL_Surface* target, int layer) override;
  /// Rebuilds `drawMatrix` and `clsnMatrix`.
  void updateTransform();
  /// Ends the trail and forgets its samples.
  void resetAfterImage();
  /// Adds the current frame to the trail.
  void recordAfterImage();

  /// Tries an attack on this character. True if it hit or was guarded.
  bool applyHitDef(const gmHitDef& attack);
  /// Whether an attack that may hit it, but misses, has it start to guard.
  bool guardsWhenMissed() const;
  /// Requests the state, if any, that answers an attack. A pause does not hold the answer back.
  void reactWith(std::optional<int> state);

  bool isHelper() const { return getKind() == TASK_HELPER; }
  /// The character that spawned this helper, while it is in the fight; otherwise null.
  gmChara* getParent() const { return static_cast<gmChara*>(owner.live()); }
  gmChara* getRootChara() const { return static_cast<gmChara*>(getRoot()); }
  /// The fighter of the other side, or null.
  gmChara* getEnemy() const;

  // Every fight is one against one, and nobody recovers from a fall.
  const gmChara* getPartner() const { return this; }
  const gmChara* getEnemyPartner() const { return this; }
  TeamMode getTeamMode() const { return TeamMode::Single; }
  bool canRecover() const { return false; }

  /// Plays an action of the character's own set from element `elem`, counted from 1, if it exists.
  void changeAnim(int action, int elem);
  /// The same from the state owner's set, drawn with the character's own sprites.
  void changeAnim2(int action, int elem);
  /// -1 without an action.
  int getAnimNo() const;
  int getAnimTime() const;
  bool animExists(int action) const;
  /// The frame on show, or null.
  const gmAirElement* currentFrame() const;

  /// The mixer channels of this side, which a fighter shares with its helpers.
  int channelGroup() const { return playerIndex + 1; }
  /// Plays on this side's channel group. Gives the mixer channel, or -1.
  int playSound(int group, int number, int channel, int loops) const;
  /// A negative channel stops the whole group.
  void stopSound(int channel) const;

  /// Whether a command of exactly this name was completed in this frame.
  bool isCommandActive(std::string_view command) const;

  /// The first two hand out `DataFallDefenceMul` as a multiplier, 100 / (value + 100).
  vxParam getConstValue(ConstantSlot slot) const;
  float getConstFloat(ConstantSlot slot) const;
  int getConstInt(ConstantSlot slot) const;

  /// Also true once the state owner has left the fight.
  bool isInOwnStates() const { return !stateOwner.live(); }
  /// Null gives the character its own states back.
  void setStateOwner(gmChara* chara) { stateOwner = chara; }

  /// `Unchanged` changes nothing; an unknown letter is reported and changes nothing either.
  void setStateType(StateType letter);
  void setMoveType(MoveType letter);
  void setPhysics(Physics letter);
  void setCtrl(bool value) { ctrl = value; }

  /// The step in x that goes `distance` in the direction that the character faces.
  float forward(float distance) const { return static_cast<float>(facing) * distance; }
  /// Faces the other way. The velocities are measured forward, so they change sign with it.
  void turn() {
    facing = wrapNeg(facing);
    vel.x = -vel.x;
    hitState.hitVelocity.x = -hitState.hitVelocity.x;
  }

  /// Follows `partner` from this moment on, for `time` frames. Null only forgets the partner.
  void bindTo(gmChara* partner, int time, const sVECTOR& offset, int facingFactor);

  /// Lasts one frame.
  void setScreenBound(bool value, bool cameraX, bool cameraY);
  bool isBoundToScreen() const { return screenBoundTime <= 0 || screenBound; }

  /// Keeps life at 0 or more, or at 1 unless `canKill`, and then within its maximum.
  void addLife(int64_t amount, bool canKill);
  /// Keeps power within 0 and its maximum.
  void addPower(int64_t amount);
  float getDefenceMul() const { return defenceMul; }
  void setDefenceMul(float value) { defenceMul = value; }
  float getAttackMul() const { return attackMul; }
  void setAttackMul(float value) { attackMul = value; }

  /// Replaces the frame's own blend for one frame.
  void setTrans(BlendMode mode, int source, int dest);
  void setSprPriority(int value) { setPriority(drawPriorityOf(value)); }
  void setAngle(float radians) { angleDraw.angle = radians; }
  void setAngleXScale(float scale) { angleDraw.xscale = scale; }
  void setAngleYScale(float scale) { angleDraw.yscale = scale; }

  // What a frame reads and writes comes first, in the order in which it is used, so that a swarm
  // of helpers, which is bound by waiting for memory, fetches few lines of each. The fight
  // fetches this much of the next object ahead; see `kLeadingBytes`.

  vxScript* script = nullptr;
  gmCommand* commandSet = nullptr;
  // From the stage, as are the shadow's settings and a few below.
  gmStage* stage = nullptr;
  float groundLine = 0;
  /// 0 for player 1 and its helpers, 1 for player 2.
  int playerIndex = 0;
  /// `playerIndex` + 1, from the round's start.
  int teamSide = 0;
  /// `AssertSpecialFlags`. They last until a script replaces them.
  int assertSpecialFlags = 0;

  int hitPauseTime = 0;
  /// Frames for which the character may still act during a SuperPause, and during a Pause.
  int superMoveTime = 0;
  int pauseMoveTime = 0;
  /// Set by a hit during a pause: the current state runs regardless, until it asks for a change.
  bool stepInPause = false;
  /// Whether hits are refused during the SuperPause that this character started.
  bool superPauseUnhittable = false;

  int stateNo = 0;
  int prevStateNo = 0;
  /// Entered at the next state step.
  int requestedStateNo = 0;
  int stateTime = -1;
  /// Whose states this character runs; none for its own.
  TaskHandle<gmChara> stateOwner;
  StateType stateType = StateType::Standing;
  MoveType moveType = MoveType::Idle;
  Physics physics = Physics::Standing;
  bool ctrl = true;
  /// Whether commands are matched and `kStateCommands` runs.
  bool keyCtrl = true;

  int life = kDefaultLife;
  int lifeMax = kDefaultLife;
  int power = 0;
  int powerMax = kDefaultPowerMax;
  float attackMul = 1;
  float defenceMul = 1;

  /// Its y is measured from the ground line, and is negative above it.
  sVECTOR pos{0, 0, 1};
  sVECTOR vel;
  /// 1 faces right, -1 left.
  int facing = 1;

  /// The body's widths in this frame. Each update takes them from the four below.
  float frontWidth = 0;
  float backWidth = 0;
  float groundFront = 0;
  float groundBack = 0;
  float airFront = 0;
  float airBack = 0;
  /// Whether the character pushes and is pushed in this frame.
  bool playerPush = true;

  TaskHandle<gmChara> bindPartner;
  /// Frames left; for ever if negative.
  int bindTime = 0;
  sVECTOR bindOffset;
  /// Multiplies the partner's facing, unless it is `kKeepFacing`.
  int bindFacing = kKeepFacing;

  /// The three settings below are in force while this is above 0.
  int screenBoundTime = 0;
  bool screenBound = true;
  bool moveCameraX = true;
  bool moveCameraY = true;

  std::optional<gmAirPlayer> animPlayer;
  sVECTOR drawOffset;
  AngleDraw angleDraw;
  /// The three settings below are in force while this is not 0.
  int transTime = 0;
  BlendMode transMode = BLEND_COPY;
  int transSource = 0;
  int transDest = 0;
  /// From the frame's sprite, and from its collision boxes, to the stage.
  sMATRIX drawMatrix;
  sMATRIX clsnMatrix;
  gmAfterImageSettings afterImage;

  vxEnv env;

  // The package, which a fighter shares with its helpers. What was not loaded is null.
  std::shared_ptr<sDefMap> defMap = std::make_shared<sDefMap>();
  gmSpriteArchive* spriteArchive = nullptr;
  gmAir* animSet = nullptr;
  gmSoundArchive* soundArchive = nullptr;

  /// A fighter's comes from the fight, a helper's from the script that spawned it.
  int id = 0;
  std::string name;
  std::string displayName;
  std::string author;
  /// Chooses the palette file; `load` picks another if there is none of that number.
  int paletteNo = 1;

  /// The commands completed in this frame. The names belong to `commandSet`.
  std::vector<std::string_view> activeCommands;

  Variables var;
  Variables fVar;
  Variables sysVar;
  Variables sysFVar;

  gmHitDef hitState;
  /// The last attack that the character added to the fight's list, for as long as it is there.
  std::weak_ptr<gmHitDef> latestAttack;
  int hitCount = 0;
  int uniqHitCount = 0;

  // From the stage too.
  int reflectionIntensity = 0;
  float startX = 0;
  int startFacing = 1;
  bool autoTurn = true;

 private:
  explicit gmChara(MicroTaskKind kind);

  ResolvedPath findFile(const Path& definition, std::string_view key) const;
  void loadPalette(const Path& definition);
  void loadCommands(const Path& definition);
  bool loadScript(const Path& definition);
  void startAnimPlayer();

  void readStageSettings();
  void readSizeConstants();

  void countDownTimers();
  void updateAfterImage();
  void resetBody();
  void matchCommands();
  void advanceAnimation();
  void followBindPartner();

  void enterState(int number);
  void runState(int number);
  void runRoundStartState();
  void runCurrentState();

  void drawReflection() const;
  void drawShadow() const;
  void drawFrame() const;

  /// Keeps alive what the package's pointers point to.
  std::shared_ptr<CharaPackage> package_;
  std::string currentSection_;
  AfterImageTrail trail_;
};
