/*
 * Turns the capture key into numbered bitmap files, one per frame while continuous saving is on.
 */
#include "app/screen_capture.h"

#include <array>
#include <cstdio>

#include "graphics/screen.h"

namespace {

Path screenshotPath(int number) {
  std::array<char, 32> name;
  std::snprintf(name.data(), name.size(), "capture\\cap%05d.bmp", number);
  return Path::fromData(name.data());
}

}  // namespace

void ScreenCapture::update(const sKey& key) {
  const bool pressed = key.pressed & kKeyCapture;
  // The press that switches saves nothing itself; continuous saving begins with the next frame.
  if (pressed && (key.cur & kKeyStart)) {
    continuous_ = !continuous_;
  } else if (pressed || continuous_) {
    saveScreenBmp(screenshotPath(counter_++));
  }
}
