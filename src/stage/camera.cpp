/*
 * Keeps the view's scroll position and shake and turns them into the render matrix. `update` works
 * out the shake for this tick, counts it and installs the matrix, so a position given to `setPos`
 * shows from the next `update` on.
 */
#include "stage/camera.h"

#include <cmath>

#include "graphics/render_state.h"
#include "graphics/screen.h"

namespace {

// This pi is a millionth too large. It decides to which side a shake's zero crossings round.
constexpr float kShakePi = 3.1415937f;

float offsetOf(const CameraShake& shake) {
  // A frequency of 90 with phase 0 gives about 0, +amplitude, 0 and -amplitude on ticks 0 to 3.
  const double degrees =
      static_cast<double>(shake.shakeCounter) * shake.shakeFreq + shake.shakePhase;
  return static_cast<float>(std::sin(degrees * kShakePi * kHalfTurnsPerDegree) *
                            shake.shakeAmplitude);
}

}  // namespace

int gmCamera::update(int /*arg*/) {
  shakeOffset_ = 0;
  if (shake_.shakeCounter < shake_.shakeTime) {
    shakeOffset_ = offsetOf(shake_);
    ++shake_.shakeCounter;
  }
  setRenderMatrix(matTranslate({kScreenCentreX - x, shakeOffset_ - y}));
  return 0;
}

void gmCamera::setPos(float newX, float newY) {
  x = newX;
  y = newY;
}

void gmCamera::startShake(int time, float amplitude, float freq, float phase) {
  // The counter is left out and so starts at 0.
  shake_ = {.shakeTime = time, .shakeAmplitude = amplitude, .shakeFreq = freq, .shakePhase = phase};
}

void gmCamera::stopShake() {
  shake_.shakeTime = 0;
  shake_.shakeCounter = 0;
  shakeOffset_ = 0;
}

sMATRIX gmCamera::getMatrix() const { return matTranslate({x, y}); }

gmCamera& getCamera() {
  static gmCamera theCamera;
  return theCamera;
}
