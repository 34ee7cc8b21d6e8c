/*
 * Builds a complete game folder on disk and plays it through the main loop, with art and sounds
 * designed to be decoded again. A PackSetup is merged into the screen pack text, PackFolder writes
 * that with generated sprites, sounds, fonts and characters, and FrontEndRig starts a screen in it
 * and feeds held keys to one frame after another. The readers at the end reverse the encoding: a
 * pixel gives a palette index, which stands for a letter, a character or a piece of art. Encoders
 * and readers share their constants, so a change to one side needs the other.
 */
#include "frontend/front_end_rig.h"

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <sstream>

#include "frontend/title_menu.h"
#include "input/key_system.h"
#include "pack/font_file.h"
#include "pack/sound_file.h"
#include "selection/select_result.h"
#include "support/block_art.h"
#include "support/headless.h"
#include "support/held_keys.h"
#include "support/pixels.h"

namespace {

// The tests read fixed pixels that follow from these positions, and the sound numbers are indices
// into kSoundNames, so neither can change alone.
constexpr const char* kScreenPack = R"([Info]
name = "Test pack"
[Files]
spr = system.sff
snd = system.snd
select = select.def
fight = fight.def
font1 = plain.fnt
font2 = starred.fnt

[Title Info]
menu.pos = 100, 100
menu.item.spacing = 0, 10
menu.item.font = 1, 0, 1
menu.item.active.font = 2, 0, 1
menu.boxcursor.coords = -20, -5, -10, 2
menu.itemname.arcade = "Arcade"
menu.itemname.versus = "Versus"
menu.itemname.teamarcade = "Team Arcade"
menu.itemname.teamversus = "Team Versus"
menu.itemname.teamcoop = "Team Coop"
menu.itemname.survival = "Survival"
menu.itemname.survivalcoop = "Survival Coop"
menu.itemname.training = "Training"
menu.itemname.watch = "Watch"
menu.itemname.options = "Options"
cursor.move.snd = 0, 1
cursor.done.snd = 0, 2

[Select Info]
pos = 100, 200
cell.size = 10, 12
cell.spacing = 2, 7
cell.bg.spr = 1, 0
cell.random.spr = 1, 1
cancel.snd = 0, 0
title.offset = 10, 10
title.font = 1, 0, 1
stage.pos = 10, 180
stage.active.font = 1, 0, 1
stage.active.offset = 5, 5
p2.cursor.startcell = 0, 3
p1.cursor.active.spr = 2, 0
p1.cursor.done.spr = 2, 1
p2.cursor.active.spr = 2, 2
p2.cursor.done.spr = 2, 3
p1.cursor.move.snd = 0, 1
p1.cursor.done.snd = 0, 2
p2.cursor.move.snd = 0, 3
p2.cursor.done.snd = 0, 4
p1.face.offset = 10, 20
p2.face.offset = 310, 20
p1.name.offset = 10, 60
p2.name.offset = 200, 60
p1.name.font = 1, 0, 1
p2.name.font = 1, 0, 1
p1.teammenu.pos = 10, 100
p2.teammenu.pos = 200, 100
p1.teammenu.move.snd = 0, 5
p1.teammenu.value.snd = 0, 6
p1.teammenu.done.snd = 0, 7
p2.teammenu.done.snd = 0, 8
)";

/// Each of these is written for both sides' team menus.
constexpr const char* kTeamMenuKeys[] = {
    "selftitle.font = 1",           "selftitle.text = Self",      "enemytitle.font = 1",
    "enemytitle.text = Enemy",      "item.offset = 5, 10",        "item.spacing = 99, 12",
    "item.font = 1, 0, 1",          "item.active.font = 2, 0, 1", "value.spacing = 4",
    "value.icon.spr = 3, 0",        "value.icon.offset = 30, 0",  "value.empty.icon.spr = 3, 1",
    "value.empty.icon.offset = 30",
};

// Player 2's portrait is mirrored and so extends to the left from x = 310.
constexpr const char* kVersusKeys = R"([VS Screen]
p1.pos = 10, 20
p2.pos = 310, 20
p2.facing = -1
)";

// In the order of their numbers.
constexpr std::array kSoundNames = {"cancel",   "move",      "done",     "move2",    "done2",
                                    "menumove", "menuvalue", "menudone", "menudone2"};
constexpr int kMixerRate = 44100;
// Sound n is (n + 1) * 100 samples long. Number 3, "move2", has 400 samples, which are 1600 bytes
// once mixed, and 1600 / 4 / 100 - 1 gives 3 again.
constexpr int kSamplesPerNumber = 100;
constexpr int kBytesPerMixedSample = 4;

// Must stay in the order of RosterIndex, which indexes it.
constexpr std::array kCharacterNames = {"ann", "broken", "bob", "cid", "dee"};

/// What the colours of font 2 lie above those of font 1.
constexpr int kStarred = 128;

// Capitals are directions and Esc; small letters are buttons. The digits 1 and 2 are taken by
// press() to switch players.
const std::map<char, KeyBits> kKeyOfLetter = {
    {'U', kKeyUp}, {'D', kKeyDown}, {'L', kKeyLeft},  {'R', kKeyRight},
    {'a', kKeyA},  {'b', kKeyB},    {'c', kKeyC},     {'x', kKeyX},
    {'y', kKeyY},  {'z', kKeyZ},    {'s', kKeyStart}, {'E', kKeyEsc},
};

// Each screen has one spot on the top row: at column 0, 1, 2 or 3.
std::string backgrounds() {
  std::ostringstream text;
  // Backgrounds count from the middle of a 320 pixel wide screen, so -160 is column 0.
  int column = -160;
  for (const char* prefix : {"TitleBG", "SelectBG", "OptionBG", "VersusBG"}) {
    text << "[" << prefix << "def]\n[" << prefix << " 1]\ntype = normal\nspriteno = 5, 0\n"
         << "start = " << column++ << ", 0\n";
  }
  return text.str();
}

// The filter works on the expanded text, so "p1." also removes player 1's team menu lines and
// versus position. The setup's own keys are added afterwards and are not filtered. They need a
// section header, or they would fall into the last background section.
std::string screenPackText(const PackSetup& setup) {
  std::stringstream own;
  own << kScreenPack;
  for (const char* key : kTeamMenuKeys) {
    own << "p1.teammenu." << key << "\np2.teammenu." << key << "\n";
  }
  own << kVersusKeys << backgrounds();

  std::string text;
  for (std::string line; std::getline(own, line);) {
    if (setup.without.empty() || !line.starts_with(setup.without)) text += line + "\n";
  }
  return text + setup.keys + "\n";
}

// The four cursors lie side by side above their cell, so that none hides another.
std::string packSprites() {
  std::vector<pack::Sprite> sprites = {
      block(1, 0, {0, 0, 10, 10}, kBoxColour),       block(1, 1, {0, 0, 10, 10}, kRandomBoxColour),
      block(3, 0, {0, 0, 2, 2}, kIconColour),        block(3, 1, {0, 0, 2, 2}, kEmptyIconColour),
      block(4, 0, {0, 0, 20, 20}, kMenuPanelColour), block(5, 0, {0, 0, 1, 1}, kBackgroundColour),
  };
  // Looks 0 to 3 start at x = 0, 2, 4 and 6 and are two pixels wide.
  for (Sint16 look = 0; look < 4; ++look) {
    sprites.push_back(block(2, look, {static_cast<Sint16>(2 * look), -2, 2, 2}, kCursorColour));
  }
  return pack::encodeSpriteArchive(sprites);
}

std::string packSounds() {
  std::vector<pack::Sound> sounds;
  for (int number = 0; number < std::ssize(kSoundNames); ++number) {
    // The + 1 keeps number 0 from being an empty sound.
    const std::vector<int16_t> silence((number + 1) * kSamplesPerNumber);
    sounds.push_back({0, number, pack::encodeWav(silence, kMixerRate)});
  }
  return pack::encodeSoundArchive(sounds);
}

// Draws the glyph for a code as one pixel at that column. "A" is colour 65 in font 1 and 65 + 128
// = 193 in font 2; the highest, "~", is 254 and still fits a byte.
std::string codeFont(int firstColour) {
  pack::IndexedImage glyphs(kStarred, 1);
  std::ostringstream text;
  text << "[Def]\nSize = 1,1\nSpacing = 0,0\nColors = 1\nType = Variable\n[Map]\n";
  for (int code = ' '; code <= '~'; ++code) {
    glyphs.set(code, 0, static_cast<uint8_t>(firstColour + code));
    // Code in hexadecimal, then the glyph's column and its width in decimal.
    text << "0x" << std::hex << code << std::dec << " " << code << " 1\n";
  }
  return pack::encodeFont(glyphs, rigPalette(), text.str());
}

// Ann goes by the name of the folder's first script, and the others by its second. The large
// portrait has a hole in its corner.
void writeCharacter(const TempDir& folder, RosterIndex index) {
  const std::string name = kCharacterNames[index];
  const int colour = kFirstPortraitColour + int{index};
  pack::Sprite face = block(9000, 1, {0, 0, 20, 30}, colour);
  // Colour 0 is what makes the hole, so a portrait has to be read further in than its first four
  // pixels.
  face.image.fillRect(0, 0, 4, 4, 0);
  const std::string stem = "chars/" + name + "/" + name;
  // The small portrait leaves a one pixel rim of its 10 by 10 cell uncovered.
  folder.write(stem + ".sff",
               pack::encodeSpriteArchive({block(9000, 0, {1, 1, 8, 8}, colour), face}));
  folder.write(stem + ".def", "[Files]\nsprite = " + name + ".sff\nanim = p1.anim\ncmd = p1.cmd\n" +
                                  (index == kAnn ? "bin = p1.bin\n" : "bin = p2.bin\n"));
}

/// The palette index that a pixel shows, or 0.
int colourAt(int x, int y) {
  // The lowest matching index wins, so the palette entries in use must be drawn as different
  // pixels.
  for (int index = 1; index < 256; ++index) {
    if (hasColour(x, y, index)) return index;
  }
  return 0;
}

}  // namespace

PackFolder::PackFolder(const PackSetup& setup) : GameFolder({}) {
  write("data/system.def", screenPackText(setup));
  write("data/system.sff", packSprites());
  write("data/system.snd", packSounds());
  write("data/plain.fnt", codeFont(0));
  write("data/starred.fnt", codeFont(kStarred));
  write("data/select.def",
        "[Characters]\n" + setup.characters + "\n[ExtraStages]\npier.def\nroof.def\n");
  write("pier.def", "[Info]\nname = Pier\n[BGdef]\nspr = effects.sff\n");
  write("roof.def", "[Info]\nname = Roof\n[BGdef]\nspr = effects.sff\n");
  // Broken is in the roster but gets no files, which is what makes it impossible to load.
  for (const RosterIndex index : {kAnn, kBob, kCid, kDee}) writeCharacter(*this, index);

  // These are globals that outlive a test. Anything a test wants in them has to be set after the
  // folder or rig is built.
  gmSelectResult = {};
  selectedPalette = {};
  menuCursorItem = menuWindowTop = 0;
}

// The members come first: messages are captured before the folder is written, and the folder
// exists before the loop is made.
FrontEndRig::FrontEndRig(ScreenResult start, const PackSetup& setup) : folder_(setup) {
  resetEngine();
  // A sound that has started stays on its channel until it has been looked at.
  SDL_PauseAudio(1);
  setNextTask(TaskKind::Title, toCode(start));
  frame();
}

// Audio is global, so the pause must not outlast the rig.
FrontEndRig::~FrontEndRig() { SDL_PauseAudio(0); }

void FrontEndRig::frame(KeyBits player1, KeyBits player2) {
  holdKeys(player1);
  getKeySystem().setInputDevice(1, std::make_unique<HeldKeys>(player2));
  // Once the loop has ended, further calls do nothing, so a test may go on pressing keys after the
  // game has quit.
  running_ = running_ && loop_.runFrame();
}

void FrontEndRig::wait(int frames) {
  for (; frames > 0; --frames) frame();
}

// Each key takes two frames, one held and one with nothing held, so "aa" counts as two presses. A
// call starts with player 1 again, whatever the previous one ended with.
void FrontEndRig::press(std::string_view keys) {
  bool secondPlayer = false;
  for (const char letter : keys) {
    if (letter == '1' || letter == '2') {
      secondPlayer = letter == '2';
      continue;
    }
    // Throws for a letter that is not in the map.
    const KeyBits key = kKeyOfLetter.at(letter);
    frame(secondPlayer ? 0 : key, secondPlayer ? key : 0);
    frame();
  }
}

// Stops at the first idle channel. This relies on the mixer filling the lowest free channel first
// and on the paused audio keeping sounds from ending, so channel order is the order of starting.
std::string FrontEndRig::takeSounds() {
  std::string names;
  for (int channel = 0; Mix_Playing(channel); ++channel) {
    const size_t number =
        Mix_GetChunk(channel)->alen / kBytesPerMixedSample / kSamplesPerNumber - 1;
    names += std::string(names.empty() ? "" : " ") + kSoundNames.at(number);
  }
  // Frees the channels, so that the next call reports new sounds from channel 0 on.
  Mix_HaltChannel(-1);
  return names;
}

bool hasColour(int x, int y, int index) { return pixelAt(x, y) == pixelOfIndex(index); }

// Glyphs are one pixel high and sit just above the baseline, hence y - 1. The first pixel alone
// decides about the star. Reading ends at a colour below 32, the code of a blank, and the pack's
// art lies below that.
std::string textAt(int x, int y) {
  std::string text = colourAt(x, y - 1) > kStarred ? "*" : "";
  for (; colourAt(x, y - 1) >= ' '; ++x) text += static_cast<char>(colourAt(x, y - 1) % kStarred);
  return text;
}

std::string portraitAt(int x, int y) {
  // No colour gives -10 and text gives 22 or more, so both fall outside the names.
  const int index = colourAt(x, y) - kFirstPortraitColour;
  return index >= 0 && index < std::ssize(kCharacterNames) ? kCharacterNames[index] : "";
}
