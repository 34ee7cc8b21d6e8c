#pragma once

#include "graphics/painter.h"
#include "graphics/raster.h"

/// Whether the quad is an upright image at its own height, however stretched or mirrored sideways.
bool keepsItsRows(const Quad& quad);

/// Draws such a quad a texel row to a target row, as the rectangle beneath its top edge.
void copyRows(const Painter& painter, const Quad& quad);
