/*
 * Fills the controller table with the handlers, in the order of `VX_CONTROLLERS`.
 */
#include "controllers/install.h"

#include "controllers/handlers.h"

#define VX_LIST_HANDLER(Name, keyword) ctrl##Name,

void installControllers() { vxCtrlTable = {VX_CONTROLLERS(VX_LIST_HANDLER)}; }
