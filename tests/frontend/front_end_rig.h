#pragma once

#include <string>
#include <string_view>

#include "app/game.h"
#include "app/main_loop.h"
#include "frontend/title_task.h"
#include "platform/console.h"
#include "selection/screen_result.h"
#include "support/fight_folder.h"

/// The roster indices of the default roster. The entry after Ann cannot be loaded and takes no
/// cell, so the five cells of the top row hold Ann, Bob, Cid, Dee and the random cell.
enum RosterIndex { kAnn, kBroken, kBob, kCid, kDee, kRandomEntry };

/// Palette indices of the pack's art. `pixelOfIndex` gives the pixel that each is drawn as.
enum PackColour {
  kBoxColour = 1,
  kRandomBoxColour,
  kCursorColour,
  kIconColour,
  kEmptyIconColour,
  kMenuPanelColour,
  kBackgroundColour,
  kFirstPortraitColour = 10,  ///< Plus the character's `RosterIndex`.
};

struct PackSetup {
  /// Sections and keys that go after the pack's own, and so replace them.
  std::string keys{};
  /// The lines of [Characters].
  std::string characters = "ann, x\nbroken, x\nbob, x\ncid, x\ndee, x\nrandomselect\n";
  /// The pack's own lines that start with this are left out.
  std::string without{};
};

/// A `GameFolder` with a screen pack, four characters and the stages "Pier" and "Roof".
class PackFolder : public GameFolder {
 public:
  explicit PackFolder(const PackSetup& setup = {});
};

/// The whole game in a `PackFolder`, played by key presses through the main loop.
///
/// The pack's art is made to be read back: each glyph is one pixel whose colour is its code, and
/// each sound is known by its length.
class FrontEndRig {
 public:
  /// Runs the first frame of a screen.
  explicit FrontEndRig(ScreenResult start = ScreenResult::TitleMenu, const PackSetup& setup = {});
  explicit FrontEndRig(GameMode mode, const PackSetup& setup = {})
      : FrontEndRig(selectScreenOf(mode), setup) {}
  ~FrontEndRig();

  /// Runs one frame in which the players hold these keys.
  void frame(KeyBits player1 = 0, KeyBits player2 = 0);
  void wait(int frames);
  /// Presses and releases one key after another: U, D, L, R, the buttons' letters, s for start and
  /// E for Esc. They are player 1's until a "2", and player 1's again after a "1".
  void press(std::string_view keys);

  bool isRunning() const { return running_; }
  int exitStatus() const { return loop_.result(); }
  gmGameTask* task() const { return loop_.getCurrentTask(); }

  /// The screen that is showing, if it is of this class.
  template <typename Screen>
  const Screen* showing() const {
    const auto* title = dynamic_cast<const gmGameTaskTitle*>(task());
    return title ? dynamic_cast<const Screen*>(title->currentScreen()) : nullptr;
  }

  /// The names of the sounds that have started since the last call, with blanks between them.
  static std::string takeSounds();

  console::Capture messages;

 private:
  PackFolder folder_;
  MainLoop loop_{createTask};
  bool running_ = true;
};

/// The text that starts at x on the baseline y. Text in font 2 is given with a star before it.
std::string textAt(int x, int y);

/// The name of the character whose portrait covers a pixel, or nothing.
std::string portraitAt(int x, int y);

bool hasColour(int x, int y, int index);
