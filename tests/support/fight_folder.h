#pragma once

#include <map>
#include <string>

#include "support/temp_dir.h"

/// The text of one character's files. Each is laid over a small default.
///
/// - States: 0, 120, 150, 152, 154, 170, 175, 180, 190, 5000, 5010, 5020, 5070 and 5080 exist and
///   do nothing. A state of the same number in `states` replaces the default.
/// - Constants: life 1000, power 3000, ground widths 15 (front) and 10 (back), air widths 12 and 8,
///   attack.dist 160, sparkno 0, guard.sparkno 1, yaccel 0.5. Those in `constants` win.
/// - Actions: 0 stands for ever with a body box of -10,-40 to 10,0. 200 adds an attack box of 0,-40
///   to 100,0, which reaches the enemy from where the fighters start. 300 has no boxes and shows
///   three frames for 2, 3 and 4 ticks. Those in `animations` win.
/// - Commands: "holdback", "holdfwd", "holddown", "holdup", and "a" to "z" for the six buttons.
/// - Sprites: 0,0 to 0,2 are solid blocks the size of the body box, in colours 1, 2 and 3, standing
///   on their axis. 9000,0 is the portrait.
/// - Sounds: 0,0 and 1,0, long enough to be still playing when a test looks.
struct CharacterSource {
  std::string states{};
  std::string constants{};
  std::string animations{};
  std::string commands{};
  /// "Alpha" for player 1 and "Beta" for player 2 if empty. The author is "Tester".
  std::string name{};
};

/// What a `GameFolder` is made from.
///
/// The stage has no backgrounds, its ground line is at 200, and the fighters start at -40 and 40,
/// facing each other. The common effects have the actions 0, 1, 100 and 120, five ticks each, and
/// the common sounds are 0,0 and 1,0.
struct FightSetup {
  CharacterSource p1{};
  CharacterSource p2{};
  /// Sections and keys that win over the stage's own.
  std::string stage{};
  /// Files by name that join the folder's or replace them, such as fight.snd, which is empty.
  std::map<std::string, std::string> files{};
  /// Whether the compiler may drop a line without failing the test.
  bool allowDroppedLines = false;
};

/// Palette indices of the rig's art. `pixelOfIndex` gives the pixel that each is drawn as.
enum RigColour {
  kRigBody = 1,
  kRigEffect = 10,
  kRigPortrait,
  kRigBarBack,
  kRigLifeMid,
  kRigLifeFront,
  kRigPowerFront,
  kRigFightSign,
  kRigKnockoutSign,
  kRigText,
};

/// `resetPlatform`, with the camera and the controllers as they are after start-up.
void resetEngine();

/// Empties the roster, and forgets the picks and the game mode.
void forgetSelection();

/// A tiny game in a temporary folder, compiled by the real compiler, with its roster and picks
/// installed. It is the working directory for as long as it exists.
class GameFolder : public TempDir {
 public:
  explicit GameFolder(const FightSetup& setup);
  ~GameFolder();

 private:
  WorkingDirectory workingDirectory_{root()};
};
