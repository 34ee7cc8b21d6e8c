#pragma once

#include <memory>

#include "graphics/air_player.h"
#include "graphics/blend_mode.h"
#include "graphics/screen.h"
#include "graphics/sprite.h"

enum BGType { BG_NORMAL = 0, BG_PARALLAX = 1, BG_ANIM = 2, BG_DUMMY = 4 };

enum TransKind { TRANS_NONE, TRANS_ADD, TRANS_ADD1, TRANS_ADDALPHA, TRANS_SUB };

/// A value for each axis.
template <typename T>
struct BGPair {
  T x{};
  T y{};

  bool operator==(const BGPair&) const = default;
};

/// A value for the top line of a parallax element and one for its bottom line.
struct BGTaper {
  float top = 0;
  float bottom = 0;
};

/// A rectangle of the screen, inclusive on all four sides.
struct BGWindow {
  int x1 = 0;
  int y1 = 0;
  int x2 = kScreenWidth - 1;
  int y2 = kScreenHeight - 1;
};

/// A swing around an element's start. It needs both an amplitude and a period to take effect.
struct BGSine {
  float amplitude = 0;  ///< In pixels.
  float period = 0;     ///< In ticks.
  float phase = 0;      ///< In ticks.
};

/// One element of a background: a sprite or an animation, drawn once or tiled, or a slanted floor.
struct gmStageBG {
  /// The `tile` count that repeats an element across its whole window.
  static constexpr int kEndless = 1;

  /// One tick of motion and animation.
  void update();
  /// Leaves the element's window as the clip window, for whatever is drawn next.
  void draw() const;
  void reset() { position = start; }

  bool active = true;  ///< An inactive element neither moves nor draws.
  bool visible = true;
  BGType type = BG_NORMAL;
  int id = 0;  ///< Controllers and the ground line find elements by it.
  int layerNo = 0;

  BGPair<float> start;
  BGPair<float> position;
  BGPair<float> velocity;
  BGPair<float> delta;   ///< How much of the camera's movement scrolls the element.
  int positionLink = 0;  ///< Unless 0, the element rides on the last unlinked one before it.
  int tick = 0;
  BGSine sinX;
  BGSine sinY;

  TransKind trans = TRANS_NONE;
  int alphaSource = 0;
  int alphaDest = 0;
  BlendMode blendMode = BLEND_COPY;
  int blendSource = 0;
  int blendDest = 0;
  bool mask = false;  ///< Whether colour 0 is transparent.

  BGPair<int> tile;         ///< 0 for one copy, `kEndless`, or the number of copies.
  BGPair<int> tileSpacing;  ///< The gap between sprites, but the whole step between animations.
  BGWindow window;
  BGPair<float> windowDelta;

  // Normal and parallax elements.
  int spriteGroup = 0;
  int spriteImage = 0;
  const gmSprite* sprite = nullptr;

  // Parallax elements.
  BGTaper xScale;
  bool hasWidth = false;  ///< Whether `width` shapes the element in place of `xScale`.
  BGTaper width;
  float yScaleStart = 0;  ///< In percent.
  float yScaleDelta = 0;  ///< In percent per unit of the camera's y.

  // Animated elements.
  int actionNo = 0;
  std::unique_ptr<gmAirPlayer> player;
};
