/*
 * The constructor takes over the creator's stage, art, ground line and side as they are at that
 * moment. Positions stay relative to the ground line, and `place` combines them with the current
 * frame into `transform`. It must run again before a change of position, facing, scale or frame
 * shows there.
 */
#include "chara/spawned_animation.h"

#include "chara/chara.h"
#include "graphics/air.h"
#include "stage/stage.h"

SpawnedAnimation::SpawnedAnimation(MicroTaskKind kind, gmChara* creator)
    : sMicroTask_Base(kind),
      stage(creator->stage),
      spriteArchive(creator->spriteArchive),
      animSet(creator->animSet),
      groundLine(creator->groundLine),
      side(creator->playerIndex) {
  owner = creator;
  root = creator->root;
}

void SpawnedAnimation::play(int number) {
  action = number;
  // The old player goes first, so that a missing action leaves none instead of the previous one
  // running on.
  animPlayer.reset();
  if (animSet && animSet->hasAction(number)) animPlayer.emplace(animSet->findAction(number));
}

void SpawnedAnimation::moveBeside(const gmChara& anchor, const sVECTOR& offset) {
  pos = {anchor.pos.x + offset.x * offsetFacing, anchor.pos.y + offset.y, 1};
}

const gmAirElement* SpawnedAnimation::currentFrame() const {
  return animPlayer ? animPlayer->currentElement() : nullptr;
}

void SpawnedAnimation::refreshGroundLine() {
  if (stage) groundLine = stage->getZOffset();
}

void SpawnedAnimation::place(int verticalFacing, int frameOffsetFacing) {
  sVECTOR scale{static_cast<float>(facing) * scaleX, static_cast<float>(verticalFacing) * scaleY,
                1};
  sVECTOR at = pos;
  if (const gmAirElement* frame = currentFrame()) {
    // A flip cancels a mirrored facing: with `facing` -1 and `scaleX` 1, `flipH` brings the scale
    // back to 1.
    if (frame->flipH) scale.x = -scale.x;
    if (frame->flipV) scale.y = -scale.y;
    at.x += static_cast<float>(frame->x) * static_cast<float>(frameOffsetFacing);
    at.y += static_cast<float>(frame->y);
  }
  // Only the copy is shifted: `pos.y` -50, a frame y of -10 and a ground line of 200 draw at 140.
  at.y += groundLine;
  transform = matRotateScaleTranslate(0, scale, at);
}
