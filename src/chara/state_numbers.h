#pragma once

// The states that the engine runs or requests of every character.

/// Entered and run once, before the round's first frame.
constexpr int kStateRoundStart = -10;

// Run every frame around the current state, without being entered.
constexpr int kStateFrameBegin = -12;
constexpr int kStateOwnStatesOnly = -3;
constexpr int kStateAlways = -2;
constexpr int kStateCommands = -1;
constexpr int kStateFrameEnd = -11;

constexpr int kStateStand = 0;
constexpr int kStateGuardStart = 120;
constexpr int kStateGuardStanding = 150;
constexpr int kStateGuardCrouching = 152;
constexpr int kStateGuardAir = 154;
constexpr int kStateLose = 170;
constexpr int kStateDraw = 175;
constexpr int kStateWin = 180;
constexpr int kStateIntro = 190;
constexpr int kStateHitStanding = 5000;
constexpr int kStateHitCrouching = 5010;
constexpr int kStateHitAir = 5020;
constexpr int kStateHitTripped = 5070;
constexpr int kStateHitLying = 5080;
