#pragma once

#include <array>
#include <span>
#include <vector>

struct gmStageBG;

enum class BGCtrlType { None, Visible, Enabled, Anim, VelSet, VelAdd, PosSet, PosAdd, SinX, SinY };

/// The `x` or `y` of a controller that leaves that axis alone.
constexpr float BG_VALUE_UNSET = 100000;

/// The ids of the elements that a controller acts on.
using BGCtrlIds = std::array<int, 16>;

/// Free slots hold -2, and match an element of that id like any other slot.
constexpr BGCtrlIds kNoCtrlIds = [] {
  BGCtrlIds ids{};
  ids.fill(-2);
  return ids;
}();

/// Changes background elements on every tick of a window of time.
struct gmBGCtrl {
  void setTime(int start, int end, int loop);
  void setVisible(int visible) { setValue(BGCtrlType::Visible, visible); }
  void setEnabled(int enabled) { setValue(BGCtrlType::Enabled, enabled); }
  void setAnim(int action) { setValue(BGCtrlType::Anim, action); }
  void setVelSet(float newX, float newY) { setPair(BGCtrlType::VelSet, newX, newY); }
  void setVelAdd(float newX, float newY) { setPair(BGCtrlType::VelAdd, newX, newY); }
  void setPosSet(float newX, float newY) { setPair(BGCtrlType::PosSet, newX, newY); }
  void setSinX(float amplitude, float period, float phase) {
    setSine(BGCtrlType::SinX, amplitude, period, phase);
  }
  void setSinY(float amplitude, float period, float phase) {
    setSine(BGCtrlType::SinY, amplitude, period, phase);
  }

  /// Whether tick `t` lies in the controller's window.
  bool isActive(int t) const;
  /// Changes those of `elements` that `ctrlIds` names.
  void apply(std::span<gmStageBG> elements) const;
  /// Applies the controller if it is active, and counts a tick.
  void update(std::span<gmStageBG> elements);
  void reset() { tick = 0; }

  int startTime = 0;
  int endTime = 0;   ///< The last tick of the window.
  int loopTime = 0;  ///< If above 0, the window comes round again after this many ticks.
  int tick = 0;
  BGCtrlType type = BGCtrlType::None;
  int value = 0;
  float x = BG_VALUE_UNSET;
  float y = BG_VALUE_UNSET;
  float sinAmplitude = 0;
  float sinPeriod = 0;
  float sinPhase = 0;
  BGCtrlIds ctrlIds = kNoCtrlIds;

 private:
  void setValue(BGCtrlType newType, int newValue);
  void setPair(BGCtrlType newType, float newX, float newY);
  void setSine(BGCtrlType newType, float amplitude, float period, float phase);
  void change(gmStageBG& element) const;
};

/// Controllers that share a clock and a default list of elements.
struct gmBGCtrlDef {
  /// Updates each controller in turn.
  void update(std::span<gmStageBG> elements);
  /// One frame: `update`, then a tick of the group's own clock.
  void step(std::span<gmStageBG> elements);
  /// Turns the clocks of the group and of its controllers back to 0.
  void reset();

  int tick = 0;
  int loopTime = -1;  ///< If above 0, the group starts again after this many ticks.
  BGCtrlIds ctrlIds = kNoCtrlIds;
  std::vector<gmBGCtrl> controllers;
};
