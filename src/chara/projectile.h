#pragma once

#include "chara/spawned_animation.h"
#include "scriptimage/value_codes.h"

/// An animation that flies until its time is up or it leaves the screen sideways. It hits nobody,
/// and no pause stops it.
class gmProjectile : public SpawnedAnimation {
 public:
  /// The `projRemoveTime` while the removal action plays.
  static constexpr int kRemoving = -2;

  /// It starts with the creator's animations.
  explicit gmProjectile(gmChara* creator) : SpawnedAnimation(TASK_PROJECTILE, creator) {}

  /// Starts `projAnim`. Without such an action the projectile flies unseen.
  void launch() {
    action = projAnim;
    startAction(action);
  }

  int update(int arg) override;
  void draw(SDL_Surface* target, int layer) override;

  int projId = 0;
  int projAnim = 0;
  /// Played when `projRemoveTime` runs out, unless it is negative.
  int projRemAnim = 0;
  /// Frames until the removal action; no limit unless it is positive.
  int projRemoveTime = 0;
  /// Multiplies `vel` every frame.
  sVECTOR velMul;

  // Kept as the script gave them; they have no effect on the flight.
  int projHitAnim = 0;
  int projCancelAnim = 0;
  int projRemove = 0;
  sVECTOR remVel;
  sVECTOR offset;
  PosType posType = PosType::P1;

 private:
  void startAction(int number);
  void fly();
  void countRemoval();
};
