/*
 * Writes a small but complete game into a temporary folder, compiles its two characters and
 * installs them as the current selection. The constants at the top are the default texts, and the
 * helpers below them join these with the text from a `FightSetup`. The `GameFolder` constructor
 * writes the shared files, then the characters, then the extra files, and compiles only after
 * that. The roster and the picks are globals, so they are cleared both before they are set and
 * when the folder goes.
 */
#include "support/fight_folder.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "controllers/install.h"
#include "converter/converter.h"
#include "pack/font_file.h"
#include "pack/sound_file.h"
#include "pack/sprite_file.h"
#include "platform/console.h"
#include "selection/game_mode.h"
#include "selection/roster.h"
#include "selection/select_result.h"
#include "stage/camera.h"
#include "support/block_art.h"
#include "support/headless.h"

namespace {

constexpr const char* kConstants = R"(
[Data]
life = 1000
power = 3000
sparkno = 0
guard.sparkno = 1
ground.front = 15
ground.back = 10
air.front = 12
air.back = 8
attack.dist = 160
yaccel = 0.5
)";

// Action 300 steps through sprites 0,0 to 0,2, which `characterSprites` paints in three colours,
// so a pixel tells which frame is shown.
constexpr const char* kAnimations = R"(
[Begin Action 0]
Clsn2Default: 1
  Clsn2[0] = -10, -40, 10, 0
0,0, 0,0, -1

[Begin Action 200]
Clsn2Default: 1
  Clsn2[0] = -10, -40, 10, 0
Clsn1Default: 1
  Clsn1[0] = 0, -40, 100, 0
0,0, 0,0, -1

[Begin Action 300]
0,0, 0,0, 2
0,1, 0,0, 3
0,2, 0,0, 4
)";

constexpr std::pair<const char*, const char*> kCommands[] = {
    {"holdback", "/$B"}, {"holdfwd", "/$F"}, {"holddown", "/$D"}, {"holdup", "/$U"}, {"a", "a"},
    {"b", "b"},          {"c", "c"},         {"x", "x"},          {"y", "y"},        {"z", "z"},
};

constexpr int kEmptyStates[] = {0,   120, 150,  152,  154,  170,  175,
                                180, 190, 5000, 5010, 5020, 5070, 5080};

// Opens with a line break, as do the other raw texts, so whatever is put before it need not end in
// one.
constexpr const char* kStage = R"(
[PlayerInfo]
p1startx = -40
p2startx = 40
[BGdef]
spr = effects.sff
)";

constexpr const char* kFightDef = R"(
[Files]
sff = fight.sff
snd = fight.snd
common.snd = sounds.snd
fightfx.sff = effects.sff
fightfx.air = effects.air
font1 = blocks.fnt
font2 = blocks.fnt
font3 = blocks.fnt

[Begin Action 10]
10,0, 0,0, -1
[Begin Action 40]
40,0, 0,0, -1
[Begin Action 80]
80,0, 0,0, -1
[Begin Action 200]
200,0, 0,0, -1
)";

std::string characterSprites() {
  constexpr SDL_Rect kBody{-10, -40, 20, 40};
  return pack::encodeSpriteArchive({block(0, 0, kBody, kRigBody), block(0, 1, kBody, kRigBody + 1),
                                    block(0, 2, kBody, kRigBody + 2),
                                    block(9000, 0, {0, 0, 8, 8}, kRigPortrait)});
}

std::string lifebarSprites() {
  // The life and power bars end at their axis: `block` turns x = -127 into an axis of 127, the
  // image's right edge.
  constexpr SDL_Rect kLife{-127, 0, 127, 6};
  constexpr SDL_Rect kPower{-107, 0, 107, 4};
  constexpr SDL_Rect kSign{-20, -5, 40, 10};
  return pack::encodeSpriteArchive(
      {block(10, 0, kLife, kRigBarBack), block(12, 0, kLife, kRigLifeMid),
       block(13, 0, kLife, kRigLifeFront), block(40, 0, kPower, kRigBarBack),
       block(43, 0, kPower, kRigPowerFront), block(80, 0, kSign, kRigFightSign),
       block(200, 0, kSign, kRigKnockoutSign)});
}

std::string effectAnimations() {
  std::string text;
  for (const int action : {0, 1, 100, 120}) {
    text += "[Begin Action " + std::to_string(action) + "]\n0,0, 0,0, 5\n";
  }
  return text;
}

/// Every glyph is a solid block. The digit n is n + 1 pixels wide, and a letter 2.
std::string blockFont() {
  std::string text = "[Def]\nSize = 2,4\nSpacing = 1,0\nColors = 1\nType = Variable\n[Map]\n";
  for (char digit = '0'; digit <= '9'; ++digit) {
    text += std::string{digit} + " 0 " + std::to_string(digit - '0' + 1) + "\n";
  }
  for (char letter = 'a'; letter <= 'z'; ++letter) text += std::string{letter} + " 0 2\n";
  // All glyphs start at column 0 of one solid image, whose 10 columns are just enough for the
  // digit 9.
  return pack::encodeFont({10, 4, kRigText}, rigPalette(), text);
}

std::string soundArchive(std::initializer_list<std::pair<int, int>> numbers) {
  // Two seconds at the mixer's own rate, which spares a conversion.
  constexpr int kRate = 44100;
  // Static, so the 88200 zero samples are encoded once and shared by later calls.
  static const std::string silence = pack::encodeWav(std::vector<int16_t>(2 * kRate), kRate);
  std::vector<pack::Sound> sounds;
  for (const auto& [group, number] : numbers) sounds.push_back({group, number, silence});
  return pack::encodeSoundArchive(sounds);
}

std::string defaultCommands() {
  std::string text;
  for (const auto& [name, keys] : kCommands) {
    text += std::string("[Command]\nname = \"") + name + "\"\ncommand = " + keys + "\ntime = 1\n";
  }
  return text;
}

std::string emptyStates() {
  std::string text;
  for (const int state : kEmptyStates) text += "[Statedef " + std::to_string(state) + "]\n";
  return text;
}

void writeSharedFiles(const TempDir& folder, const FightSetup& setup) {
  folder.write("data/core.cns", ";\n");
  folder.write("common.cns", emptyStates());
  folder.write("chara.sff", characterSprites());
  folder.write("sounds.snd", soundArchive({{0, 0}, {1, 0}}));
  folder.write("stage.def", setup.stage + kStage);
  folder.write("fight.def", kFightDef);
  folder.write("fight.sff", lifebarSprites());
  folder.write("fight.snd", soundArchive({}));
  folder.write("effects.sff", pack::encodeSpriteArchive({block(0, 0, {-2, -2, 4, 4}, kRigEffect)}));
  folder.write("effects.air", effectAnimations());
  folder.write("blocks.fnt", blockFont());
}

// Of two states with one number the last counts; of two constants or actions, the first.
void writeCharacter(const TempDir& folder, const std::string& stem, const CharacterSource& source,
                    const std::string& defaultName) {
  const std::string name = source.name.empty() ? defaultName : source.name;
  // `[Files]` is left as the last section because `addFile` appends its keys to this text. The
  // `bin` name must match the output that `compile` asks for.
  std::string definition = "[Info]\nname = \"" + name + "\"\ndisplayname = \"" + name +
                           " on display\"\nauthor = \"Tester\"\n[Files]\nsprite = chara.sff\n"
                           "sound = sounds.snd\nstcommon = common.cns\nbin = " +
                           stem + ".bin\n";
  const auto addFile = [&](const std::string& key, const std::string& text) {
    folder.write(stem + "." + key, text);
    definition += key + " = " + stem + "." + key + "\n";
  };
  // Unlike the constants and actions below, the default states are not appended here: they lie in
  // common.cns, which the definition names as `stcommon`.
  addFile("st", source.states + "\n");
  addFile("cns", "[Data]\n" + source.constants + kConstants);
  addFile("anim", source.animations + kAnimations);
  addFile("cmd", defaultCommands() + source.commands);
  folder.write(stem + ".def", definition);
}

/// The compiler's log and exit status.
std::pair<std::string, int> compile(const std::string& stem) {
  const console::Capture log;
  // Both names are relative, so the game folder must already be the working directory.
  const int status = drunvik::run(std::array{stem + ".def", stem + ".bin"});
  return {log.text(), status};
}

// Throws if the compiler reports failure, but records a dropped line as a test failure that lets
// the setup go on.
void compileCharacter(const std::string& stem, bool allowDroppedLines) {
  const auto [log, status] = compile(stem);
  if (status != drunvik::kSuccess) throw std::runtime_error(stem + " does not compile:\n" + log);
  if (allowDroppedLines) return;

  constexpr size_t kContext = 300;
  // `npos` is the largest size_t, so the minimum is the earlier of the two messages, or `npos` if
  // neither occurs.
  const size_t complaint = std::min(log.find("変換できませんでした"), log.find("SkipLine:"));
  if (complaint == std::string::npos) return;
  // Clamping keeps the subtraction from wrapping below zero: a message at 120 gives an excerpt
  // from 0, one at 1000 an excerpt from 700, each up to 600 bytes long.
  ADD_FAILURE() << "The compiler dropped a line of " << stem << ":\n"
                << log.substr(complaint - std::min(complaint, kContext), 2 * kContext);
}

}  // namespace

void resetEngine() {
  resetPlatform();
  installControllers();
  // `resetPlatform` has no step for the camera, whose position and shake would otherwise carry
  // over from the last fight.
  getCamera().setPos(0, 0);
  getCamera().stopShake();
}

void forgetSelection() {
  getSelectDef().clear();
  gmSelectResult = {};
  selectedPalette = {};
  setGameMode(GameMode::Arcade);
}

// The base class has made the folder and `workingDirectory_` has entered it before this body runs.
// On destruction the old working directory comes back first, and then the folder is removed.
GameFolder::GameFolder(const FightSetup& setup) {
  writeSharedFiles(*this, setup);
  writeCharacter(*this, "p1", setup.p1, "Alpha");
  writeCharacter(*this, "p2", setup.p2, "Beta");
  // Written after the defaults, to replace them, and before compiling, so that the compiler reads
  // the replacements.
  for (const auto& [name, bytes] : setup.files) write(name, bytes);
  for (const char* stem : {"p1", "p2"}) compileCharacter(stem, setup.allowDroppedLines);

  forgetSelection();
  getSelectDef().characters = {{"p1.def"}, {"p2.def"}};
  getSelectDef().stagePaths = getSelectDef().stageNames = {"stage.def"};
  gmSelectResult.slot = {0, 1};
  selectedPalette = {1, 1};
}

GameFolder::~GameFolder() { forgetSelection(); }
