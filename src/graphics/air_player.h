#pragma once

#include "graphics/air_anime.h"

/// Plays one action tick by tick. Elements are numbered from 1, frame indices from 0.
///
/// An action without frames counts as none. Without an action the player stands still, draws
/// nothing, and answers the element queries with 0 or false.
class gmAirPlayer {
 public:
  /// The comparisons of `testElemTime`. Any higher number is `kEqual` too.
  enum ElemTimeOp : int {
    kAtStart = -1,  ///< The element begins on this very tick; the offset does not count.
    kEqual,
    kNotEqual,
    kGreaterOrEqual,
    kGreater,
    kLessOrEqual,
    kLess,
  };

  gmAirPlayer() = default;
  explicit gmAirPlayer(const gmAirAnime* action) { start(action); }

  /// Starts an action, or none, with every setting at its default.
  void start(const gmAirAnime* action);
  /// Switches to an action as if it had been played up to element `n`, or up to an endless frame
  /// before that. Without such an element it starts at the first. The angle and offsets stay.
  void startAtElem(const gmAirAnime* action, int n);
  /// Goes back to the first frame and keeps every setting.
  void restart();
  void tick();

  const gmAirAnime* action() const { return action_; }
  /// The frame that is shown, or null.
  const gmAirElement* currentElement() const {
    return action_ ? &action_->elements[frameIndex_] : nullptr;
  }
  int frameIndex() const { return frameIndex_; }
  int elementCount() const { return action_ ? action_->elementCount() : 0; }
  /// The ticks since the start.
  int ticks() const { return ticks_; }
  /// The position on the scale of the frames' end ticks, which falls back when the action loops.
  int tickInAction() const { return tickInAction_; }

  /// -1 without an action.
  int getActionNo() const { return action_ ? action_->actionNo : -1; }
  /// Climbs to 0 on each tick at which the last frame ends. In an endless action it starts at 1.
  int getAnimTime() const { return animTime_; }
  /// Compares the time since the frame at `index` began with `offset`, by an `ElemTimeOp`.
  bool testElemTime(int index, int offset, int op) const;
  /// The element that is shown `offset` ticks from now.
  int getElemNoAt(int offset) const;
  /// The time since element `n` began; negative before it does.
  int getElemTime(int n) const;

  /// Draws in screen space with the frame's offset, flips and colour effect, which stays set.
  void draw(int x, int y, Mirror mirror = {}) const;
  /// Draws in screen space upside down, at `factor` times the height, in the current blend mode.
  void drawReflected(int x, int y, float factor, bool mirrorH = false) const;
  /// Draws in camera space. The caller sets the blend, and puts the offset and flips into `m`.
  void drawTransformed(const sMATRIX& m) const;

  /// Screen-space draws turn the sprite by this angle and subtract these offsets.
  float angle = 0;
  float offsetX = 0;
  float offsetY = 0;
  /// If set, camera-space draws look their sprites up here. Starting an action clears it.
  const gmSpriteArchive* overrideArchive = nullptr;

 private:
  static constexpr int kAnimTimeBeforeStart = 100;

  /// The action's length as triggers count it: -1 if it is endless.
  int triggerLength() const;
  /// Like `tickInAction`, but on the tick at which the action loops it is still the full length.
  int elapsed() const;
  /// The current frame, with its sprite turned to the player's angle.
  const gmAirElement* turnedElement() const;

  const gmAirAnime* action_ = nullptr;
  int frameIndex_ = 0;
  int ticks_ = 0;
  int tickInAction_ = 0;
  int animTime_ = kAnimTimeBeforeStart;
};
