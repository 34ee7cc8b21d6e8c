#pragma once

/// The pause that is running. A SuperPause also darkens all but its author's family.
enum class PauseKind { None, Pause, SuperPause };

/// The tint multiplier of all that a SuperPause darkens.
constexpr int kSuperPauseBrightness = 128;
