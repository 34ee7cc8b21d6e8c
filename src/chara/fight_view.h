#pragma once

#include "fight/pause_kind.h"

class sMicroTask_Base;

// How the fight as a whole bears on each character and effect. Outside a fight it does not.

PauseKind currentPause();

/// Of an object's two move times, spends a frame of the one for the pause that is running.
void spendMoveTime(int& superMoveTime, int& pauseMoveTime);

/// Whether the SuperPause that is running was started by the family of `root`.
bool startedSuperPause(const sMicroTask_Base* root);

/// False while any character switches all shadows off.
bool areShadowsShown();

/// Spans the draw of one object. A SuperPause darkens everything but the family that started it.
class SuperPauseLighting {
 public:
  explicit SuperPauseLighting(const sMicroTask_Base& object);
  ~SuperPauseLighting();
  SuperPauseLighting(const SuperPauseLighting&) = delete;
  SuperPauseLighting& operator=(const SuperPauseLighting&) = delete;
};
