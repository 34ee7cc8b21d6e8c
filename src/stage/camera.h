#pragma once

#include "core/matrix.h"
#include "core/micro_task.h"

/// A vertical shake of the view, along a sine wave.
struct CameraShake {
  int shakeCounter = 0;      ///< Ticks already played.
  int shakeTime = 0;         ///< Length in ticks.
  float shakeAmplitude = 0;  ///< In pixels.
  float shakeFreq = 0;       ///< In degrees per tick.
  float shakePhase = 0;      ///< In degrees.
};

/// The scroll position and shake of the view. The world point (wx, wy) is drawn on the screen at
/// (wx - x + 160, wy - y + shake offset).
class gmCamera : public sMicroTask_Base {
 public:
  /// Advances the shake and installs the view transform as the render matrix.
  int update(int arg) override;
  void draw(SDL_Surface* /*target*/, int /*layer*/) override {}

  void setPos(float newX, float newY);

  /// Plays a shake from its first tick, in place of any that is running.
  void startShake(int time, float amplitude, float freq, float phase);
  void stopShake();
  const CameraShake& getShake() const { return shake_; }
  float getShakeOffset() const { return shakeOffset_; }

  /// The translation by the camera's position.
  sMATRIX getMatrix() const;

  float x = 0;  ///< The world x at the centre of the screen.
  float y = 0;  ///< The world y at the top line of the screen.

 private:
  CameraShake shake_;
  float shakeOffset_ = 0;
};

/// The one camera.
gmCamera& getCamera();
