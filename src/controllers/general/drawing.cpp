// How the character is drawn, wherever it stands.

#include <numbers>

#include "chara/chara.h"
#include "controllers/handlers.h"
#include "controllers/trans_blend.h"

namespace {

// Converts degrees to half turns and those to radians, so 90 degrees is 0.5 half turns, about
// 1.571.
float toRadians(float degrees) { return degrees * std::numbers::pi_v<float> * kHalfTurnsPerDegree; }

}  // namespace

// Unlike AngleAdd and AngleDraw, this deliberately takes radians.
int ctrlAngleSet(vxEnv* env) {
  env->params.read(Param::Value, env->getSelf()->angleDraw.angle);
  return kContinue;
}

int ctrlAngleAdd(vxEnv* env) {
  const auto degrees = env->params.findFloat(Param::Value);
  // The stored angle is in radians, so the step is converted before it is added. Without `value`
  // the angle stays as it was.
  if (degrees) env->getSelf()->angleDraw.angle += toRadians(*degrees);
  return kContinue;
}

int ctrlAngleMul(vxEnv* env) {
  const auto factor = env->params.findFloat(Param::Value);
  // A factor has no unit, so this one is not converted.
  if (factor) env->getSelf()->angleDraw.angle *= *factor;
  return kContinue;
}

int ctrlAngleDraw(vxEnv* env) {
  AngleDraw& draw = env->getSelf()->angleDraw;
  if (const auto degrees = env->params.findFloat(Param::Value)) draw.angle = toRadians(*degrees);
  env->params.read(Param::Scale, draw.xscale, draw.yscale);
  // Of the angle controllers only this one switches the drawing on; the others merely prepare the
  // angle.
  draw.on = true;
  return kContinue;
}

int ctrlOffset(vxEnv* env) {
  sVECTOR& offset = env->getSelf()->drawOffset;
  // The axes are read apart, so a script may give either one alone.
  env->params.read(Param::X, offset.x);
  env->params.read(Param::Y, offset.y);
  return kContinue;
}

int ctrlTrans(vxEnv* env) {
  const auto code = env->params.valueOr(Param::Trans, TransCode::Default);
  // A missing or unknown `trans` gives no blend, and `setTrans` is then not called.
  if (const auto blend = findTransBlend(code, env->params)) {
    env->getSelf()->setTrans(blend->mode, blend->source, blend->dest);
  }
  return kContinue;
}

int ctrlSprPriority(vxEnv* env) {
  const auto priority = env->params.findInt(Param::Value);
  if (!priority) return kStopState;
  env->getSelf()->setSprPriority(*priority);
  return kContinue;
}
