#pragma once

#include <optional>

#include "core/matrix.h"
#include "core/micro_task.h"
#include "graphics/air_player.h"
#include "scriptimage/value_codes.h"

class gmAir;
class gmChara;
class gmSpriteArchive;
class gmStage;

/// Whether a position type is relative to a character, as opposed to the screen.
constexpr bool isCharacterAnchor(PosType type) {
  return type == PosType::P1 || type == PosType::P2;
}

/// What explods and projectiles have in common: one action that a character set moving over the
/// stage. Its creator fills in the members and hands it to the fight.
class SpawnedAnimation : public sMicroTask_Base {
 public:
  /// Starts action `number` of `animSet`. If there is no such action there is no player either.
  void play(int number);
  /// Moves to `offset` from `anchor`. The x is multiplied by `offsetFacing`.
  void moveBeside(const gmChara& anchor, const sVECTOR& offset);

  const gmStage* stage = nullptr;
  /// The creator's own, until they are replaced by the fight's common effects.
  const gmSpriteArchive* spriteArchive = nullptr;
  const gmAir* animSet = nullptr;
  /// The action that the player was first started on.
  int action = 0;
  /// Without one there is nothing left to show, and the next update finishes the object.
  std::optional<gmAirPlayer> animPlayer;

  /// Its y is measured from the ground line.
  sVECTOR pos;
  sVECTOR vel;
  sVECTOR accel;
  int facing = 1;
  /// The facing of the character by which the object was placed.
  float offsetFacing = 1;
  float scaleX = 1;
  float scaleY = 1;

  float groundLine = 0;
  sMATRIX transform;
  /// The side whose room in the fight it takes: its creator's, unless the creator says otherwise.
  int side = 0;

 protected:
  SpawnedAnimation(MicroTaskKind kind, gmChara* creator);

  const gmAirElement* currentFrame() const;
  void refreshGroundLine();
  /// Rebuilds `transform`. The frame's x offset is multiplied by `frameOffsetFacing`.
  void place(int verticalFacing, int frameOffsetFacing);
};
