#pragma once

#include "stage/background.h"
#include "stage/camera.h"

/// Draws an element line by line, between a left and a right edge that slant from its top line to
/// its bottom line. `element` has a sprite.
///
/// The window picks lines by where they would be without the shake, so a shake can carry them
/// outside it.
void drawParallax(const gmStageBG& element, const gmCamera& camera);
