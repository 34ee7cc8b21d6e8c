#pragma once

#include <memory>

#include "chara/shadow_caster.h"
#include "chara/spawned_animation.h"
#include "graphics/blend_mode.h"
#include "scriptimage/value_codes.h"

/// The id of the explods that the engine makes itself. No script's search finds them.
constexpr int SYSTEM_EXPLOD_ID = -1533;

/// A free-standing effect: an explosion, a puff of dust, a hit spark.
class Explod : public SpawnedAnimation, public ShadowCaster {
 public:
  /// A `removeTime` that lasts until the animation ends.
  static constexpr int kRemoveAtAnimEnd = -2;
  /// The `trans` of an explod that is blended as its frames say.
  static constexpr TransCode kFrameTrans = TransCode{-1};

  /// It starts with the creator's animations, ground line and shadow settings.
  explicit Explod(gmChara* creator);

  int update(int arg) override;
  void draw(SDL_Surface* target, int layer) override;

  /// Switches to the running fight's common effects, before `play`.
  void useCommonEffects();
  /// Puts the explod at `bindOffset` from the anchor that `bindType` names. It stays where it is if
  /// that is no anchor, or a character and the owner has been deleted.
  void moveToAnchor();
  /// Shifts it at random within a box of this size about where it is.
  void scatter(int spreadX, int spreadY);
  /// Refreshes `groundLine` and `transform`.
  void updateTransform();
  /// Whether it animates and moves in this frame.
  bool canMove() const;

  int id = 0;
  /// Frames left. Of the negative values, all but `kRemoveAtAnimEnd` mean no limit.
  int removeTime = 0;
  /// Read when the explod joins the fight.
  bool removeOnGetHit = false;

  sVECTOR bindOffset;
  PosType bindType = PosType::P1;
  /// Frames for which it still follows its anchor; for ever if negative.
  int bindTime = 0;
  /// The spreads last given to `scatter`.
  int randomX = 0;
  int randomY = 0;

  int vFacing = 1;
  /// Whether the priority is in `kOnTopPriorityBand`.
  bool onTop = false;
  bool castsShadow = false;
  /// Unless it is negative, the three members below replace the frames' own blend.
  TransCode trans = kFrameTrans;
  BlendMode transMode = BLEND_COPY;
  int transSource = 0;
  int transDest = 0;

  /// Whether it keeps moving during its owner's hit pause.
  bool ignoreHitPause = false;
  /// Whether it keeps moving during a SuperPause, whatever `superMoveTime` holds.
  bool superMove = true;
  int superMoveTime = 0;
  int pauseMoveTime = 0;

 private:
  void move();
  void countLifetime();
};

/// An engine-made explod that plays once, at `offset` from `creator`, facing its way and drawn just
/// over it, through hit pauses and SuperPauses. The caller has yet to `play` an action on it.
std::unique_ptr<Explod> makeSystemExplod(gmChara& creator, const sVECTOR& offset);

/// Whether the side of `spawner` has room in the running fight for one more explod.
bool hasRoomForExplod(const gmChara& spawner);

/// Hands an explod whose members are all filled in to the running fight, which discards it if its
/// side has no room.
void addToFight(std::unique_ptr<Explod> explod);
