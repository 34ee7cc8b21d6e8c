#pragma once

#include "stage/background.h"
#include "stage/camera.h"

// Both draw the copies that an element's `tile` asks for, under the render state in force. The work
// is bounded by the screen, whatever the counts, the window and the position.

/// `element` has a sprite, which is the source surface.
void drawTiledSprite(const gmStageBG& element, const gmCamera& camera);

void drawTiledAnimation(const gmStageBG& element, const gmCamera& camera);
