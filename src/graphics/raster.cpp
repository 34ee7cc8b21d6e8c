/*
 * Turns the four drawing calls into runs of pixels for a Painter, built anew in each call from the
 * global source surface and bounded by the clip window or the target. Quads that keep their rows
 * go to the row copier and the others to the scan converter, while the remaining calls paint their
 * own runs.
 */
#include "graphics/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "graphics/painter.h"
#include "graphics/rasterizer.h"
#include "graphics/row_copier.h"
#include "platform/numbers.h"

namespace {

bool isFinite(const QuadCorner& corner) {
  return std::isfinite(corner.x) && std::isfinite(corner.y) && std::isfinite(corner.u) &&
         std::isfinite(corner.v);
}

}  // namespace

void drawTexturedQuad(const Quad& quad) {
  // One NaN or infinite coordinate in a corner drops the whole quad.
  if (!getSourceSurface() || !std::ranges::all_of(quad, isFinite)) return;
  const Painter painter(getSourceSurface(), Painter::Bounds::ClipWindow);
  if (keepsItsRows(quad)) {
    copyRows(painter, quad);
  } else {
    sRasterizer(quad).draw(painter);
  }
}

void plotPixel(int x, int y, int u, int v) {
  if (!getSourceSurface()) return;
  const Painter painter(getSourceSurface(), Painter::Bounds::Target);
  if (!painter.columns().contains(x) || !painter.rows().contains(y)) return;
  painter.paint({x, x + 1}, y, painter.texelRow(painter.clampV(v)) + painter.clampU(u));
}

void fillRect(int x, int y, int w, int h) {
  setTransparent(false);
  const bool needsSource = readsSourceColours(getRenderState().blendMode);
  if (needsSource && !getSourceSurface()) return;

  const Painter painter(needsSource ? getSourceSurface() : nullptr, Painter::Bounds::ClipWindow);
  // The end is exclusive, so x 10 and w 5 cover columns 10 to 14. A plain sum could overflow for a
  // huge w.
  const Interval run = Interval{x, saturatingAdd(x, w)}.within(painter.columns());
  const Interval rows = Interval{y, saturatingAdd(y, h)}.within(painter.rows());
  for (int row = rows.begin; row < rows.end; ++row) {
    painter.paintEach(run, row, [&] { return needsSource ? *painter.texelRow(0) : 0; });
  }
}

void drawLine(int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
  if (!getSourceSurface()) return;
  const Painter painter(getSourceSurface(), Painter::Bounds::ClipWindow);

  struct Axis {
    int at;
    int length;
    int step;
  };
  Axis x{x0, std::abs(x1 - x0), x1 > x0 ? 1 : -1};
  Axis y{y0, std::abs(y1 - y0), y1 > y0 ? 1 : -1};
  Axis& major = x.length >= y.length ? x : y;
  Axis& minor = x.length >= y.length ? y : x;

  // From (0, 0) to (4, 2) the error starts at -4 and gains 4 a point, and each time it reaches 0
  // the minor axis steps and 8 comes off: (0, 0), (1, 1), (2, 1), (3, 2), (4, 2). Points outside
  // are skipped but still counted, so clipping never bends the line.
  for (int point = 0, error = -major.length; point <= major.length; ++point) {
    if (painter.columns().contains(x.at) && painter.rows().contains(y.at)) {
      painter.paint({x.at, x.at + 1}, y.at, painter.texelRow(0));
    }
    major.at += major.step;
    error += 2 * minor.length;
    if (error >= 0) {
      minor.at += minor.step;
      error -= 2 * major.length;
    }
  }
}
