#pragma once

// What a screen shake takes where the script is silent, in EnvShake and in a HitDef alike.

/// In degrees a frame.
constexpr float kDefaultShakeFreq = 60;
/// In pixels; a negative one moves the view up first.
constexpr int kDefaultShakeAmpl = -4;

/// A fast shake starts on a crest, or its frames could all fall on the wave's zeros.
constexpr float defaultShakePhase(float freq) {
  constexpr float kQuarterTurn = 90;
  return freq >= kQuarterTurn ? kQuarterTurn : 0;
}
