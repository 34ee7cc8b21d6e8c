// How the character's body meets the screen's edges and the other fighter. Its next update undoes
// each of these settings.

#include "chara/chara.h"
#include "controllers/handlers.h"

int ctrlScreenBound(vxEnv* env) {
  gmChara& self = *env->getSelf();
  bool bound = false;
  bool moveCameraX = false;
  bool moveCameraY = false;
  env->params.read(Param::Value, bound);
  env->params.read(Param::MoveCamera, moveCameraX, moveCameraY);
  self.setScreenBound(bound, moveCameraX, moveCameraY);
  self.sysVar[gmChara::kScreenBoundSysVar] = vxParam(int{bound});
  return kContinue;
}

// The screen's edges meet the same body as the other fighter does, so `edge` has no effect.
int ctrlWidth(vxEnv* env) {
  gmChara& self = *env->getSelf();
  self.frontWidth = self.backWidth = 0;
  env->params.read(Param::Player, self.frontWidth, self.backWidth);
  env->params.read(Param::Value, self.frontWidth, self.backWidth);
  return kContinue;
}

int ctrlPlayerPush(vxEnv* env) {
  return env->params.read(Param::Value, env->getSelf()->playerPush) ? kContinue : kStopState;
}
