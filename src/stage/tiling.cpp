#include "stage/tiling.h"

#include "graphics/raster.h"
#include "platform/console.h"
#include "platform/numbers.h"
#include "stage/tile_run.h"

namespace {

// A large image repeated at every pixel of both axes would take seconds to draw, frame after frame.
constexpr double kMaxDepthPerAxis = 64;
constexpr double kMaxDepth = kMaxDepthPerAxis * kMaxDepthPerAxis;

/// Copies can overlap, so their order shows: row by row, unless only the columns are endless.
template <typename DrawCopy>
void forEachCopy(BGPair<int> tile, TileRun across, TileRun down, DrawCopy drawCopy) {
  if (across.depth() * down.depth() > kMaxDepth) {
    across.thinOut(kMaxDepthPerAxis);
    down.thinOut(kMaxDepthPerAxis);
  }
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

/// The image's axis is drawn `offset` away from each place in the run.
void keepOnScreen(TileRun& run, int screenSize, double offset, int axis, int size, double scale) {
  run.keepOnScreen(screenSize, offset - axis * scale, offset + (size - axis) * scale);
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
  across.keepOnScreen(kScreenWidth, 0, width);
  down.keepOnScreen(kScreenHeight, 0, height);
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
  if (across.empty() || down.empty()) return;

  // The frame's colour effect stays set for what is drawn next, even if no copy is on the screen.
  frame->applyBlend();
  const gmSprite& sprite = *frame->sprite;
  keepOnScreen(across, kScreenWidth, kScreenCentreX - static_cast<double>(frame->x), sprite.axisX,
               sprite.width(), frame->flipH ? -sprite.scaleX : sprite.scaleX);
  keepOnScreen(down, kScreenHeight, frame->y, sprite.axisY, sprite.height(),
               frame->flipV ? -sprite.scaleY : sprite.scaleY);
  forEachCopy(element.tile, across, down,
              [&](float x, float y) { player.draw(clampToInt(x), clampToInt(y)); });
}
