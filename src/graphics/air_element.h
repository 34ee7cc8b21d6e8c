#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/matrix.h"
#include "graphics/blend_mode.h"

class gmSprite;
class gmSpriteArchive;

/// A collision box in the coordinates of the object that shows the frame.
struct sRECT {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool operator==(const sRECT&) const = default;
};

constexpr int kCornersPerBox = 4;

/// The duration of a frame that is held for ever. Any frame that ends this late is held too.
constexpr int kEndlessTicks = 0xFFFF;

/// Which of a frame's own flips a draw inverts.
struct Mirror {
  bool horizontal = false;
  bool vertical = false;
};

/// One frame of an action. Without a sprite it draws nothing.
struct gmAirElement {
  bool isEndless() const { return endTick >= kEndlessTicks; }

  /// Makes the corner lists from the box lists.
  void buildCorners();

  /// Makes the frame's colour effect the renderer's blend mode.
  void applyBlend() const;

  /// Draws in camera space. The caller sets the blend, and puts the offset and flips into `m`.
  void drawTransformed(const sMATRIX& m) const;
  /// The same with the sprite that `archive`, if there is one, has under the frame's numbers.
  void drawTransformedFrom(const gmSpriteArchive* archive, const sMATRIX& m) const;

  /// Draws in screen space with the frame's offset, flips and colour effect, which stays set.
  void draw(float atX, float atY, Mirror mirror = {}) const;
  /// Draws in screen space upside down, at `factor` times the height, in the current blend mode.
  void drawReflected(float atX, float atY, float factor, bool mirrorH = false) const;

  /// Takes points relative to the axis to where `draw` would show them. `out` is as long as `in`.
  void transformPoints(std::span<sVECTOR> out, std::span<const sVECTOR> in, float atX, float atY,
                       bool mirrorH = false) const;
  /// The same for whole (x, y) pairs, in place.
  void transformPairs(std::span<std::array<int, 2>> points, float atX, float atY,
                      bool mirrorH = false) const;

  int group = -1;
  int image = -1;
  int x = 0;
  int y = 0;
  /// The sum of the durations of this frame and of all before it in the action.
  int endTick = 0;
  bool flipH = false;
  bool flipV = false;
  BlendMode blendMode = BLEND_COPY;
  int blendDest = 0;
  int blendSource = 0;
  /// The attack boxes and the body boxes.
  std::vector<sRECT> clsn1;
  std::vector<sRECT> clsn2;
  gmSprite* sprite = nullptr;
  /// Four points for each box, clockwise from its top left corner. Hits are tested on these, and a
  /// frame that is read from text without its sprite has none.
  std::vector<sVECTOR> clsn1Corners;
  std::vector<sVECTOR> clsn2Corners;
};
