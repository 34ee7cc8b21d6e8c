/*
 * Places a character on the stage and draws it in one layer, from back to front: reflection,
 * shadow, trail, frame. `updateTransform` turns position, facing, angle and the current frame into
 * `drawMatrix`, which the other steps use, so it runs first. The trail's samples keep the matrix
 * they were recorded with.
 */
#include "chara/chara.h"
#include "chara/fight_view.h"
#include "graphics/render_state.h"

void gmChara::updateTransform() {
  if (!animPlayer) return;
  const auto direction = static_cast<float>(facing);
  const AngleDraw turn = angleDraw.on ? angleDraw : AngleDraw{};
  sVECTOR scale{direction * turn.xscale, turn.yscale, 1};
  // With `pos.x` 100, facing -1 and an offset of 4, x becomes 96; a frame x of 10 then makes it
  // 86.
  sVECTOR at{pos.x + direction * drawOffset.x, pos.y + drawOffset.y + groundLine, 1};

  if (const gmAirElement* frame = currentFrame()) {
    // A flipped frame on a character that faces left comes out unflipped: -1 times -1 is 1.
    if (frame->flipH) scale.x = -scale.x;
    // The boxes follow neither the frame's vertical flip nor its offset.
    clsnMatrix = matRotateScaleTranslate(turn.angle, scale, at);
    if (frame->flipV) scale.y = -scale.y;
    at.x += static_cast<float>(frame->x) * direction;
    at.y += static_cast<float>(frame->y);
  }
  drawMatrix = matRotateScaleTranslate(turn.angle, scale, at);
}

void gmChara::draw(SDL_Surface* /*target*/, int layer) {
  // Drawing the trail also fades it, so drawing in a second layer would fade it twice as fast.
  if (layer != kBackLayer) return;
  // Comes before the test for invisibility, so that the collision boxes of an unseen character
  // still follow it.
  updateTransform();
  setTransparent(true);
  const SuperPauseLighting lighting(*this);
  if (!animPlayer || (assertSpecialFlags & kAssertInvisible)) return;

  if (reflectionIntensity != 0) drawReflection();
  if (!(assertSpecialFlags & kAssertNoShadow) && areShadowsShown()) drawShadow();
  if (afterImage.time != 0) trail_.draw(afterImage);
  drawFrame();
}

// The intensity is the floor's share of the mix, so a higher one makes the reflection fainter.
void gmChara::drawReflection() const {
  // The two weights add up to `kFullWeight`.
  setBlendMode(BLEND_ADD, reflectionIntensity, wrapSub(kFullWeight, reflectionIntensity));
  animPlayer->drawTransformed(reflectionMatrix(drawMatrix, groundLine));
}

void gmChara::drawShadow() const {
  applyShadowBlend(groundLine, pos.y);
  animPlayer->drawTransformed(shadowMatrix(drawMatrix, groundLine));
  setBlendMode(BLEND_COPY);
}

void gmChara::drawFrame() const {
  const gmAirElement* frame = currentFrame();
  if (!frame) return;
  if (transTime != 0) {
    // The destination's weight comes before the source's.
    setBlendMode(transMode, transDest, transSource);
  } else {
    frame->applyBlend();
  }
  // Passes the character's own sprites, even for an action from another's set.
  frame->drawTransformedFrom(spriteArchive, drawMatrix);
}

void gmChara::resetAfterImage() {
  afterImage.time = 0;
  trail_.reset();
}

void gmChara::recordAfterImage() {
  if (!animPlayer) return;
  // A frame of another character's action is linked to that character's sprite.
  const gmAirElement* frame = animPlayer->overrideArchive ? nullptr : currentFrame();
  // A null sprite still takes up a sample, so the older ones keep their spacing.
  trail_.record(afterImage, frame ? frame->sprite : nullptr, drawMatrix);
}
