/*
 * Runs timed changes on background elements. `step` updates each controller of a group; a
 * controller whose own clock lies in its window passes the elements to `change`, which writes to
 * those whose id it lists. Group and controllers count separate clocks, and the group's loop sets
 * them all back to 0.
 */
#include "stage/background_controller.h"

#include <algorithm>

#include "platform/numbers.h"
#include "stage/background.h"

namespace {

// Anything from 99999 up counts as unset, a margin of 1 below the marker. Negative values count as
// given.
bool isGiven(float value) { return value < BG_VALUE_UNSET - 1; }

void setGiven(BGPair<float>& target, float x, float y) {
  if (isGiven(x)) target.x = x;
  if (isGiven(y)) target.y = y;
}

void addGiven(BGPair<float>& target, float x, float y) {
  if (isGiven(x)) target.x += x;
  if (isGiven(y)) target.y += y;
}

}  // namespace

void gmBGCtrl::setTime(int start, int end, int loop) {
  startTime = start;
  endTime = end;
  loopTime = loop;
}

void gmBGCtrl::setValue(BGCtrlType newType, int newValue) {
  type = newType;
  value = newValue;
}

void gmBGCtrl::setPair(BGCtrlType newType, float newX, float newY) {
  type = newType;
  x = newX;
  y = newY;
}

void gmBGCtrl::setSine(BGCtrlType newType, float amplitude, float period, float phase) {
  type = newType;
  sinAmplitude = amplitude;
  sinPeriod = period;
  sinPhase = phase;
}

bool gmBGCtrl::isActive(int t) const {
  // With a loop of 60, tick 130 is tested as 10, and the part of a window past tick 59 is never
  // reached.
  if (loopTime > 0) t %= loopTime;
  return startTime <= t && t <= endTime;
}

void gmBGCtrl::apply(std::span<gmStageBG> elements) const {
  for (gmStageBG& element : elements) {
    // An id listed twice still changes its element only once.
    if (std::ranges::find(ctrlIds, element.id) != ctrlIds.end()) change(element);
  }
}

void gmBGCtrl::change(gmStageBG& element) const {
  switch (type) {
    case BGCtrlType::Visible: element.visible = value != 0; break;
    case BGCtrlType::Enabled: element.active = value != 0; break;
    case BGCtrlType::VelSet: setGiven(element.velocity, x, y); break;
    case BGCtrlType::VelAdd: addGiven(element.velocity, x, y); break;
    case BGCtrlType::PosSet: setGiven(element.position, x, y); break;
    case BGCtrlType::PosAdd: addGiven(element.position, x, y); break;
    case BGCtrlType::SinX: element.sinX = {sinAmplitude, sinPeriod, sinPhase}; break;
    case BGCtrlType::SinY: element.sinY = {sinAmplitude, sinPeriod, sinPhase}; break;
    case BGCtrlType::Anim:  // Stages may ask for it, but an element keeps its action.
    case BGCtrlType::None: break;
  }
}

void gmBGCtrl::update(std::span<gmStageBG> elements) {
  // The test comes before the count, so the first update after a reset sees tick 0.
  if (isActive(tick)) apply(elements);
  tick = wrapAdd(tick, 1);
}

void gmBGCtrlDef::update(std::span<gmStageBG> elements) {
  for (gmBGCtrl& controller : controllers) controller.update(elements);
}

void gmBGCtrlDef::step(std::span<gmStageBG> elements) {
  update(elements);
  tick = wrapAdd(tick, 1);
  // A loop of 100 runs ticks 0 to 99, then restarts. Only clocks go back: elements keep their
  // changes.
  if (loopTime > 0 && tick >= loopTime) reset();
}

void gmBGCtrlDef::reset() {
  tick = 0;
  for (gmBGCtrl& controller : controllers) controller.reset();
}
