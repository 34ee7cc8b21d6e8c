// Scripts may use these controllers, but the engine has no palette effects and no force feedback.

#include "controllers/handlers.h"

int ctrlNull(vxEnv* /*env*/) { return kContinue; }

int ctrlPalFX(vxEnv* /*env*/) { return kContinue; }
int ctrlAllPalFX(vxEnv* /*env*/) { return kContinue; }
int ctrlBGPalFX(vxEnv* /*env*/) { return kContinue; }
int ctrlEnvColor(vxEnv* /*env*/) { return kContinue; }
int ctrlForceFeedback(vxEnv* /*env*/) { return kContinue; }
