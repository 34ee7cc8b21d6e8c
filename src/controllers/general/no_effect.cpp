// Scripts may use these controllers, but the engine has no palette effects and no force feedback.

#include "controllers/handlers.h"

int ctrlNull(vxEnv*) { return kContinue; }

int ctrlPalFX(vxEnv*) { return kContinue; }
int ctrlAllPalFX(vxEnv*) { return kContinue; }
int ctrlBGPalFX(vxEnv*) { return kContinue; }
int ctrlEnvColor(vxEnv*) { return kContinue; }
int ctrlForceFeedback(vxEnv*) { return kContinue; }
