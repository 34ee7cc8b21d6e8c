#pragma once

#include "input/key.h"

/// Saves numbered screenshots into the folder `capture` of the working directory, if there is one.
class ScreenCapture {
 public:
  /// The capture key saves the frame on the screen. With start held, it switches the saving of
  /// every frame on or off.
  void update(const sKey& key);

 private:
  bool continuous_ = false;
  int counter_ = 0;
};
