/*
 * An update flies the projectile one frame, finishes it beyond the screen's sides and counts its
 * removal down; once the animation player is gone, the next update finishes it too.
 */
#include "chara/projectile.h"

#include "graphics/air.h"
#include "graphics/render_state.h"
#include "graphics/screen.h"
#include "stage/camera.h"

int gmProjectile::update(int /*arg*/) {
  refreshGroundLine();
  if (!animPlayer) {
    finish();
    return 0;
  }
  fly();
  const float centre = getCamera().x;
  if (pos.x < centre - kScreenCentreX || pos.x > centre + kScreenCentreX) finish();
  countRemoval();
  return 0;
}

void gmProjectile::startAction(int number) {
  // The player is made even for a missing action, since having none would end the flight.
  animPlayer.emplace(animSet ? animSet->findAction(number) : nullptr);
}

void gmProjectile::fly() {
  animPlayer->tick();
  pos = vecAdd(pos, vel);
  vel = vecMul(vecAdd(vel, accel), velMul);
  // Unlike a character's or an explod's, the frame's offset is not mirrored.
  place(1, 1);
}

// A time of 2 drops to 1, then to 0, which starts `projRemAnim` and stores `kRemoving`; when that
// action ends, the player is dropped.
void gmProjectile::countRemoval() {
  if (projRemoveTime > 0) {
    if (--projRemoveTime > 0) return;
    animPlayer.reset();
    if (projRemAnim < 0) return;
    startAction(projRemAnim);
    projRemoveTime = kRemoving;
  } else if (projRemoveTime == kRemoving && animPlayer->getAnimTime() >= 0) {
    animPlayer.reset();
    projRemoveTime = 0;
  }
}

void gmProjectile::draw(SDL_Surface* /*target*/, int layer) {
  const gmAirElement* frame = currentFrame();
  if (layer != kBackLayer || !frame) return;
  setTransparent(true);
  frame->applyBlend();
  frame->drawTransformed(transform);
}
