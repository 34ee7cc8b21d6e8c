/*
 * Gives scripts and the rest of the fight their way to a character's animation, sound, constants,
 * state letters, life and power. Most calls accept a character that lacks the part concerned and
 * then do nothing or return a neutral value. Setters such as `setScreenBound` and `setTrans` last
 * one frame, because they store a time of 1 that the character's update counts down.
 */
#include <algorithm>
#include <initializer_list>

#include "chara/chara.h"
#include "fight/fight_task.h"
#include "graphics/air.h"
#include "graphics/sound_archive.h"
#include "platform/console.h"
#include "script/script.h"

namespace {

template <typename Letter>
void setLetter(Letter& member, Letter letter, std::initializer_list<Letter> accepted,
               std::string_view what) {
  // `Unchanged` leaves the member alone in silence; any other letter outside the list is reported
  // and the old value stays.
  if (std::ranges::find(accepted, letter) != accepted.end()) {
    member = letter;
  } else if (letter != Letter::Unchanged) {
    console::print("Undefined %s %c\n", what, letter);
  }
}

/// The share of damage that is left by a defence raised by `percent`.
float defenceMultiplier(float percent) {
  // A percent of 100 gives 100 / 200 = 0.5, and 0 gives 1. At -100 the sum is 0, which is returned
  // as it is to avoid dividing by zero.
  const float raised = percent + 100;
  return raised == 0 ? raised : 100 / raised;
}

}  // namespace

gmChara* gmChara::getEnemy() const { return getPlayer(1 - playerIndex); }

void gmChara::changeAnim(int action, int elem) {
  if (animPlayer && animExists(action)) animPlayer->startAtElem(animSet->findAction(action), elem);
}

void gmChara::changeAnim2(int action, int elem) {
  // The action belongs to the character whose states are in use, while the sprites set below are
  // this character's own.
  const gmChara* lender = stateOwner.live();
  if (!animPlayer || !lender || !lender->animExists(action)) return;
  animPlayer->startAtElem(lender->animSet->findAction(action), elem);
  animPlayer->overrideArchive = spriteArchive;
}

int gmChara::getAnimNo() const { return animPlayer ? animPlayer->getActionNo() : -1; }

int gmChara::getAnimTime() const { return animPlayer ? animPlayer->getAnimTime() : 0; }

bool gmChara::animExists(int action) const { return animSet && animSet->hasAction(action); }

const gmAirElement* gmChara::currentFrame() const {
  return animPlayer ? animPlayer->currentElement() : nullptr;
}

int gmChara::playSound(int group, int number, int channel, int loops) const {
  return soundArchive ? soundArchive->play(channelGroup(), group, number, channel, loops) : -1;
}

void gmChara::stopSound(int channel) const {
  if (soundArchive) gmSoundArchive::stop(channelGroup(), channel);
}

bool gmChara::isCommandActive(std::string_view command) const {
  return std::ranges::find(activeCommands, command) != activeCommands.end();
}

vxParam gmChara::getConstValue(ConstantSlot slot) const {
  const vxParam value = script ? script->constants.getRaw(slot) : vxParam();
  if (slot != ConstantSlot::DataFallDefenceMul) return value;
  return vxParam(defenceMultiplier(value.toFloat()));
}

float gmChara::getConstFloat(ConstantSlot slot) const { return getConstValue(slot).toFloat(); }

int gmChara::getConstInt(ConstantSlot slot) const {
  // Goes straight to the constants, so the conversion that `getConstValue` makes for the fall
  // defence does not apply here.
  return script ? script->constants.getInt(slot) : 0;
}

void gmChara::setStateType(StateType letter) {
  using enum StateType;
  setLetter(stateType, letter, {Standing, Crouching, Air, Lying}, "StateType");
}

void gmChara::setMoveType(MoveType letter) {
  using enum MoveType;
  setLetter(moveType, letter, {Idle, Attack, Hit}, "MoveType");
}

void gmChara::setPhysics(Physics letter) {
  using enum Physics;
  setLetter(physics, letter, {Standing, Crouching, Air, None}, "Physics");
}

void gmChara::bindTo(gmChara* partner, int time, const sVECTOR& offset, int facingFactor) {
  bindPartner = partner;
  // A null partner only ends the bind; the next update then sets `bindTime` to 0.
  if (!partner) return;
  bindOffset = offset;
  bindFacing = facingFactor;
  bindTime = time;
  // Takes up the bound position at once instead of waiting for the next update.
  followBindPartner();
}

void gmChara::setScreenBound(bool value, bool cameraX, bool cameraY) {
  screenBoundTime = 1;
  screenBound = value;
  moveCameraX = cameraX;
  moveCameraY = cameraY;
}

void gmChara::addLife(int64_t amount, bool canKill) {
  // The sum is made in 64 bits and saturated, so a huge amount cannot wrap round. With life 30 and
  // an amount of -50, the result is 0 if `canKill` is set and 1 otherwise.
  life = std::min(std::max(saturateToInt(life + amount), canKill ? 0 : 1), lifeMax);
}

void gmChara::addPower(int64_t amount) {
  power = std::min(std::max(saturateToInt(power + amount), 0), powerMax);
}

void gmChara::setTrans(BlendMode mode, int source, int dest) {
  transTime = 1;
  transMode = mode;
  transSource = source;
  transDest = dest;
}
