#pragma once

#include <gmock/gmock.h>

#include <string>

#include "graphics/screen.h"
#include "pack/sprite_file.h"
#include "stage/camera.h"
#include "stage/stage.h"
#include "support/pixels.h"
#include "support/temp_dir.h"

/// A stage whose archive has one 10 x 20 picture twice: as sprite 0, 0 with its axis in the top
/// left corner, and as sprite 0, 1 with its axis at (3, 5).
class StageFixture : public testing::Test {
 protected:
  static constexpr int kWidth = 10;
  static constexpr int kHeight = 20;

  /// Neighbouring texels differ on the screen, and none is black.
  static uint8_t greyAt(int u, int v) { return 8 * (1 + (u + 3 * v) % 31); }
  static uint16_t texel(int u, int v) { return rgb(greyAt(u, v), greyAt(u, v), greyAt(u, v)); }

  static std::string archive() {
    pack::IndexedImage image(kWidth, kHeight);
    for (int v = 0; v < kHeight; ++v) {
      for (int u = 0; u < kWidth; ++u) image.set(u, v, greyAt(u, v));
    }
    return pack::encodeSpriteArchive(
        {{.image = image}, {.number = 1, .axisX = 3, .axisY = 5, .image = image}});
  }

  StageFixture() { dir.write("art.sff", archive()); }
  ~StageFixture() override {
    getCamera().setPos(0, 0);
    getCamera().stopShake();
  }

  bool loadFile(const std::string& text, int flags = kStageLoadAll) {
    return stage.load(dir.write("stage.def", text), flags);
  }
  void load(const std::string& sections) {
    ASSERT_TRUE(loadFile("[BGdef]\nspr = art.sff\n" + sections));
  }

  const gmStageBG& element(size_t index = 0) const { return stage.getBackgrounds()[index]; }

  void run(int frames) {
    for (int frame = 0; frame < frames; ++frame) stage.update(1);
  }

  void draw(int layer = kBackLayer) {
    clearScreen();
    stage.draw(screenSurface(), layer);
  }

  /// Holds the view this far down.
  static void shakeBy(float offset) {
    getCamera().startShake(1, offset, 0, 90);
    getCamera().update(1);
  }

  TempDir dir;
  gmStage stage;
};

using Point = BGPair<float>;
