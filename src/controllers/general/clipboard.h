#pragma once

#include "controllers/general/clipboard_text.h"

/// The debug text that scripts write. All characters share it, it outlives fights, and nothing
/// shows it.
inline ClipboardText vxClipboard;
