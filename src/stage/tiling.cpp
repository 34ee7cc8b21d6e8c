#include "stage/tiling.h"

#include <algorithm>

#include "graphics/raster.h"
#include "platform/console.h"
#include "platform/numbers.h"
#include "stage/tile_run.h"

namespace {

/// Copies can overlap, so their order shows: row by row, unless only the columns are endless.
template <typename DrawCopy>
void forEachCopy(BGPair<int> tile, const TileRun& across, const TileRun& down, DrawCopy drawCopy) {
  if (tile.y == gmStageBG::kEndless && tile.x != gmStageBG::kEndless) {
    across.forEach([&](float x) { down.forEach([&](float y) { drawCopy(x, y); }); });
  } else {
    down.forEach([&](float y) { across.forEach([&](float x) { drawCopy(x, y); }); });
  }
}

TileRun runAcross(const gmStageBG& element, float origin, float step) {
  return {origin, step, element.tile.x, element.window.x1, element.window.x2};
}

TileRun runDown(const gmStageBG& element, float origin, float step, const gmCamera& camera) {
  TileRun run(origin, step, element.tile.y, element.window.y1, element.window.y2);
  run.shift(camera.getShakeOffset());
  return run;
}

/// Keeps the copies of an image that can touch the `screenSize` pixels of one axis. The image's
/// axis is drawn `offset` away from each place in the run.
void keepOnScreen(TileRun& run, int screenSize, double offset, int axis, int size, double scale) {
  const double nearEdge = offset - axis * scale;
  const double farEdge = nearEdge + size * scale;
  run.keepBetween(-std::max(nearEdge, farEdge) - 1, screenSize - std::min(nearEdge, farEdge) + 1);
}

}  // namespace

void drawTiledSprite(const gmStageBG& element, const gmCamera& camera) {
  const gmSprite& sprite = *element.sprite;
  const auto width = static_cast<float>(sprite.width());
  const auto height = static_cast<float>(sprite.height());
  const float left = element.position.x + kScreenCentreX - static_cast<float>(sprite.axisX) -
                     camera.x * element.delta.x;
  const float top =
      element.position.y - static_cast<float>(sprite.axisY) - camera.y * element.delta.y;

  TileRun across = runAcross(element, left, static_cast<float>(element.tileSpacing.x) + width);
  TileRun down = runDown(element, top, static_cast<float>(element.tileSpacing.y) + height, camera);
  across.keepBetween(-width, kScreenWidth);
  down.keepBetween(-height, kScreenHeight);
  forEachCopy(element.tile, across, down, [&](float x, float y) {
    drawTexturedQuad({{{x, y, 0, 0},
                       {x + width, y, width, 0},
                       {x + width, y + height, width, height},
                       {x, y + height, 0, height}}});
  });
}

void drawTiledAnimation(const gmStageBG& element, const gmCamera& camera) {
  if (!element.player) return console::print("アニメが定義されていない");
  gmAirPlayer& player = *element.player;
  player.offsetX = player.offsetY = 0;
  const gmAirElement* frame = player.currentElement();
  if (!frame || !frame->sprite) return;

  // Here x counts from the centre of the screen, while the window's x counts from its left edge.
  TileRun across = runAcross(element, element.position.x - camera.x * element.delta.x,
                             static_cast<float>(element.tileSpacing.x));
  across.extendBackTo(static_cast<double>(element.window.x1) - kScreenCentreX);
  TileRun down = runDown(element, element.position.y - camera.y * element.delta.y,
                         static_cast<float>(element.tileSpacing.y), camera);

  const gmSprite& sprite = *frame->sprite;
  keepOnScreen(across, kScreenWidth, kScreenCentreX - static_cast<double>(frame->x), sprite.axisX,
               sprite.width(), frame->flipH ? -sprite.scaleX : sprite.scaleX);
  keepOnScreen(down, kScreenHeight, frame->y, sprite.axisY, sprite.height(),
               frame->flipV ? -sprite.scaleY : sprite.scaleY);
  forEachCopy(element.tile, across, down,
              [&](float x, float y) { player.draw(clampToInt(x), clampToInt(y)); });
}
