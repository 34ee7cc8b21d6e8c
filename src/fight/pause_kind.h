#pragma once

/// The pause that is running. A SuperPause also darkens all but its author's family.
enum class PauseKind { None, Pause, SuperPause };
