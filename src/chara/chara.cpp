/*
 * Sets up characters and takes them apart again. A new character is its own root, and
 * `createHelper` then ties a helper to this one's root and package. `release` brings a character
 * back to its unloaded state, and runs before anything is filled in.
 */
#include "chara/chara.h"

gmChara::gmChara(MicroTaskKind kind) : sMicroTask_Base(kind) {
  root = this;
  setSprPriority(0);
  env.self = this;
  var.fill(vxParam(0));
  sysVar.fill(vxParam(0));
  fVar.fill(vxParam(0.0f));
  sysFVar.fill(vxParam(0.0f));
}

void gmChara::release() {
  defMap = std::make_shared<sDefMap>();
  animPlayer.reset();
  // These names are views into the command set, so they go before the package that may be holding
  // it.
  activeCommands.clear();
  resetAfterImage();
  if (!isHelper()) {
    package_.reset();
    spriteArchive = nullptr;
    animSet = nullptr;
    soundArchive = nullptr;
    commandSet = nullptr;
    script = nullptr;
    stateOwner = {};
  }

  playerIndex = 0;
  stateNo = 0;
  prevStateNo = 0;
  requestedStateNo = kStateIntro;
  stateTime = -1;
  physics = Physics::None;
  ctrl = true;
  keyCtrl = true;
  hitPauseTime = 0;

  pos = {0, 0, 1};
  vel = {};
  bindPartner = {};
  bindTime = 0;
  angleDraw = {};
  transTime = 0;
  drawMatrix = matIdentity();
}

std::unique_ptr<gmChara> gmChara::createHelper() {
  std::unique_ptr<gmChara> helper(new gmChara(TASK_HELPER));
  // Must precede the copies below, since it sets `playerIndex` to 0 and replaces `defMap`.
  helper->release();
  helper->owner = this;
  helper->root = root;
  helper->playerIndex = playerIndex;
  helper->teamSide = teamSide;

  // Sharing ownership keeps the raw pointers below valid even if the fighter lets go of its
  // package first.
  helper->package_ = package_;
  helper->defMap = defMap;
  helper->spriteArchive = spriteArchive;
  helper->animSet = animSet;
  helper->soundArchive = soundArchive;
  helper->commandSet = commandSet;
  helper->script = script;

  helper->stage = stage;
  helper->groundLine = groundLine;
  helper->reflectionIntensity = reflectionIntensity;
  // Assigns the shadow settings of the base class alone.
  static_cast<ShadowCaster&>(*helper) = *this;

  helper->startAnimPlayer();
  helper->readSizeConstants();
  return helper;
}
