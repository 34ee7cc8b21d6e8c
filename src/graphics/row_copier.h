#pragma once

#include "graphics/painter.h"
#include "graphics/raster.h"

/// Whether the quad is an image standing upright at its own height. It may be stretched or mirrored
/// sideways.
bool keepsItsRows(const Quad& quad);

/// Draws such a quad a texel row to a target row, as the rectangle beneath its top edge.
void copyRows(const Painter& painter, const Quad& quad);
