/*
 * Runs one frame of a character. Timers, collision widths, commands, animation and binding are
 * dealt with first, then the states run, and the hit state and transform follow from what they
 * did. Pauses and hit pauses are separate: a pause stops the timers, while a hit pause stops the
 * animation and the hit state's count.
 */
#include "chara/chara.h"
#include "chara/fight_view.h"
#include "input/command.h"
#include "stage/stage.h"

int gmChara::update(int /*arg*/) {
  if (stage) groundLine = stage->getZOffset();
  // Spent before `canMove` asks, so a `superMoveTime` of 1 drops to 0 here and the character is
  // already held in this update of a SuperPause.
  spendMoveTime(superMoveTime, pauseMoveTime);

  const bool moving = canMove();
  if (moving) {
    countDownTimers();
    updateAfterImage();
  }
  sysVar[kScreenBoundSysVar] = vxParam(isBoundToScreen() ? 1 : 0);
  // A hit pause runs out even while a pause freezes the character.
  if (hitPauseTime != 0) hitPauseTime = wrapSub(hitPauseTime, 1);

  resetBody();
  matchCommands();
  // The hit pause was counted down above, so a value of 1 has become 0 and the animation advances
  // in this same update.
  if (moving && hitPauseTime == 0) advanceAnimation();

  if (bindPartner.isSet() && bindTime != 0) {
    followBindPartner();
  } else {
    bindPartner = {};
    bindTime = 0;
  }

  stepStates();
  if (hitPauseTime == 0) hitState.countFrame();
  updateTransform();
  return 0;
}

bool gmChara::canMove() const {
  const PauseKind pause = currentPause();
  if (pause == PauseKind::SuperPause) return superMoveTime > 0;
  return pause != PauseKind::Pause || pauseMoveTime > 0;
}

void gmChara::countDownTimers() {
  if (hitState.notHitByTime != 0) hitState.notHitByTime = wrapSub(hitState.notHitByTime, 1);
  // Only positive times run down, so a negative `bindTime` holds until the bind is ended some
  // other way.
  if (bindTime > 0) --bindTime;
  if (screenBoundTime > 0) --screenBoundTime;
}

void gmChara::updateAfterImage() {
  if (afterImage.time > 0) --afterImage.time;
  if (afterImage.time != 0 && trail_.countFrame(afterImage)) recordAfterImage();
}

// This frame's controllers may override the result.
void gmChara::resetBody() {
  const bool inAir = stateType == StateType::Air;
  frontWidth = inAir ? airFront : groundFront;
  backWidth = inAir ? airBack : groundBack;
  playerPush = true;
}

void gmChara::matchCommands() {
  completedCommands.clear();
  if (!keyCtrl || isHelper() || !commandSet) return;
  commandSet->player = playerIndex;
  commandSet->matchCommands(facing);
  activeCommands = completedCommands;
}

// The one-frame draw settings go with the frame, so they hold for as long as it is frozen.
void gmChara::advanceAnimation() {
  angleDraw = {.angle = angleDraw.angle};
  if (transTime != 0) --transTime;
  if (animPlayer) animPlayer->tick();
}

void gmChara::followBindPartner() {
  const gmChara* partner = bindPartner.live();
  if (!partner) {
    bindPartner = {};
    return;
  }
  // With a partner facing -1 and a factor of -1, the character faces 1.
  if (bindFacing != kKeepFacing) facing = wrapMul(partner->facing, bindFacing);
  pos.x = partner->pos.x + partner->forward(bindOffset.x);
  pos.y = partner->pos.y + bindOffset.y;
}
