#pragma once

/// Gives every slot of `vxCtrlTable` its handler. Until then no controller does anything.
void installControllers();
