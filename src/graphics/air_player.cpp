/*
 * Steps through an action's frames and answers timing queries about it. `tick` advances three
 * counters together: the total, the position in the action, which falls back on looping, and the
 * anim time, which wraps one tick later. The element queries derive their time from the anim time,
 * except `getElemNoAt`, which works from the position. The action is only pointed to, so it must
 * outlive its use here.
 */
#include "graphics/air_player.h"

#include <algorithm>
#include <cstdint>

#include "graphics/sprite.h"
#include "platform/numbers.h"

namespace {

bool compare(int left, int op, int right) {
  switch (op) {
    case gmAirPlayer::kNotEqual: return left != right;
    case gmAirPlayer::kGreaterOrEqual: return left >= right;
    case gmAirPlayer::kGreater: return left > right;
    case gmAirPlayer::kLessOrEqual: return left <= right;
    case gmAirPlayer::kLess: return left < right;
    default: return left == right;
  }
}

/// Takes the whole rounds of the loop off a tick that lies beyond the action's end.
int64_t foldIntoFirstPass(const gmAirAnime& action, int64_t tick) {
  const int64_t loopTick = action.startTick(action.loopIndex());
  const int64_t loopLength = action.length() - loopTick;
  // A loop without length would divide by zero. With end ticks 5, 10, 20 and a loop to index 1,
  // tick 27 becomes 5 + 22 % 15 = 12.
  if (tick < action.length() || loopLength <= 0) return tick;
  return loopTick + (tick - loopTick) % loopLength;
}

}  // namespace

void gmAirPlayer::start(const gmAirAnime* action) {
  *this = {};
  startAtElem(action, 1);
}

void gmAirPlayer::startAtElem(const gmAirAnime* action, int n) {
  // Dropping empty actions here is what lets `currentElement` index the frames without a check.
  action_ = action && !action->elements.empty() ? action : nullptr;
  overrideArchive = nullptr;
  restart();
  if (n < 2 || n > elementCount()) return;
  while (frameIndex_ < n - 1 && !currentElement()->isEndless()) ++frameIndex_;
  // Skipped frames count as played, so all three counters move on by the same amount.
  ticks_ = tickInAction_ = action_->startTick(frameIndex_);
  animTime_ = wrapAdd(animTime_, ticks_);
}

void gmAirPlayer::restart() {
  frameIndex_ = ticks_ = tickInAction_ = 0;
  // A length of 20 starts at -20; an endless action, whose length counts as -1, starts at 1.
  animTime_ = action_ ? wrapNeg(triggerLength()) : 0;
}

void gmAirPlayer::tick() {
  if (!action_) return;
  for (int* counter : {&ticks_, &tickInAction_, &animTime_}) *counter = wrapAdd(*counter, 1);
  const gmAirElement& frame = *currentElement();
  // The counters go on during an endless frame, but the frame never changes.
  if (frame.isEndless()) return;

  const int loopTick = action_->startTick(action_->loopIndex());
  // The index moves only when the frame's time is up, and by one frame at most.
  if (tickInAction_ >= frame.endTick && ++frameIndex_ == elementCount()) {
    frameIndex_ = action_->loopIndex();
    tickInAction_ = loopTick;
  }
  // The anim time wraps a tick after the frames do, so that triggers get to see it at 0.
  if (animTime_ > 0 && !action_->isEndless()) {
    // With length 20 and a loop to tick 5 this gives -14, so `elapsed` is 6 and agrees with the
    // position again.
    animTime_ = wrapToInt(int64_t{loopTick} - action_->length() + 1);
  }
}

bool gmAirPlayer::testElemTime(int index, int offset, int op) const {
  if (!action_) return false;
  const int startTick = index < elementCount() ? action_->startTick(index) : triggerLength();
  if (op < kEqual) return elapsed() == startTick;
  return compare(wrapSub(elapsed(), offset), op, startTick);
}

int gmAirPlayer::getElemNoAt(int offset) const {
  if (!action_) return 0;
  const int64_t tick =
      foldIntoFirstPass(*action_, std::max<int64_t>(int64_t{tickInAction_} + offset, 0));
  int number = 1;
  while (number < elementCount() && tick >= action_->startTick(number)) ++number;
  return number;
}

int gmAirPlayer::getElemTime(int n) const {
  if (!action_) return 0;
  // Elements below 1 count as the first. One past the last stands for the action's end.
  const int index = std::max(n, 1) - 1;
  return wrapSub(elapsed(), index <= elementCount() ? action_->startTick(index) : triggerLength());
}

void gmAirPlayer::draw(int x, int y, Mirror mirror) const {
  if (const gmAirElement* frame = turnedElement()) {
    frame->draw(static_cast<float>(x) - offsetX, static_cast<float>(y) - offsetY, mirror);
  }
}

void gmAirPlayer::drawReflected(int x, int y, float factor, bool mirrorH) const {
  if (const gmAirElement* frame = turnedElement()) {
    frame->drawReflected(static_cast<float>(x) - offsetX, static_cast<float>(y) - offsetY, factor,
                         mirrorH);
  }
}

void gmAirPlayer::drawTransformed(const sMATRIX& m) const {
  if (const gmAirElement* frame = currentElement()) frame->drawTransformedFrom(overrideArchive, m);
}

int gmAirPlayer::triggerLength() const { return action_->isEndless() ? -1 : action_->length(); }

// Undoes the shift by the length made in `restart`. Like `triggerLength`, it needs an action, so
// callers check first.
int gmAirPlayer::elapsed() const { return wrapAdd(animTime_, triggerLength()); }

const gmAirElement* gmAirPlayer::turnedElement() const {
  const gmAirElement* frame = currentElement();
  // Set before each screen-space draw, because another player may have left its own angle on the
  // same sprite.
  if (frame && frame->sprite) frame->sprite->angle = angle;
  return frame;
}
