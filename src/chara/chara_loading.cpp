/*
 * Loads a character's files into one package that the fighter and its helpers own together. `load`
 * reads the definition file first, because its Files section names the others, and then fills the
 * parts that the flags ask for. The members `spriteArchive`, `animSet`, `soundArchive`,
 * `commandSet` and `script` point into that package and stay null for parts not asked for. The
 * order matters: the palette is applied to loaded sprites, and the animation player starts from
 * loaded animations.
 */
#include <algorithm>
#include <optional>
#include <string>

#include "chara/chara.h"
#include "core/def_line.h"
#include "graphics/air.h"
#include "graphics/sound_archive.h"
#include "graphics/sprite_archive.h"
#include "input/command.h"
#include "platform/byte_reader.h"
#include "platform/console.h"
#include "platform/file.h"
#include "platform/process.h"
#include "platform/random.h"
#include "script/script.h"

/// What a fighter loads and its helpers share.
struct CharaPackage {
  // The animations are given a pointer to this archive. Members are destroyed in reverse order, so
  // being declared first makes it outlive them.
  gmSpriteArchive sprites;
  gmAir animations;
  gmSoundArchive sounds;
  gmCommand commands;
  vxScript script;
};

namespace {

constexpr std::string_view kFilesSection = "Files";
constexpr int kPaletteCount = 12;
constexpr int kLoadFailed = -1;

std::string paletteKey(int number) { return "pal" + std::to_string(number); }

bool namesPalette(const sDefMap& defs, int number) {
  // A missing entry and an empty one count the same.
  return !defs.getDefString(kFilesSection, paletteKey(number), 0, "").empty();
}

/// `wanted` if the definition names that palette, or else a random one of those that it does name.
std::optional<int> choosePalette(const sDefMap& defs, int wanted) {
  bool hasChoice = namesPalette(defs, wanted);
  for (int number = 1; number <= kPaletteCount; ++number) hasChoice |= namesPalette(defs, number);
  // Without this the loop below would never end. If only pal3 is named and 5 is wanted, it draws
  // numbers from 1 to 12 until 3 comes up.
  if (!hasChoice) return std::nullopt;
  while (!namesPalette(defs, wanted)) wanted = nextRandom() % kPaletteCount + 1;
  return wanted;
}

/// A palette file holds red, green and blue bytes, from the last colour down to the first.
std::optional<Palette> readPaletteFile(const Path& path) {
  const std::optional<std::string> file = readFile(path);
  // A longer file is accepted, and what follows the last colour is ignored.
  if (!file || file->size() < 3 * kPaletteSize) return std::nullopt;
  ByteReader reader(*file);
  Palette palette;
  // Braces evaluate from left to right, which keeps the three reads in the order red, green, blue.
  for (SDL_Color& colour : palette) colour = {reader.u8(), reader.u8(), reader.u8(), 0};
  std::ranges::reverse(palette);
  return palette;
}

// Never returns, so `loadScript` can go on as if the file had been found.
[[noreturn]] void failForMissingScript() {
  console::print(
      "Binary script file not found.\n"
      "Convert script file and append def file of [Files] section to 'bin = ????.bin'\n");
  console::print(
      "キャラクタ定義ファイルのFilesセクションにコンバートしたバイナリスクリプトを追加してください"
      "\n"
      "[Files]\n...\n...\nbin = ???.bin  ; Converted Script file");
  fatalExit();
}

}  // namespace

int gmChara::handleLine(std::string_view line) {
  fileDefLine(line, currentSection_, *defMap);
  return 0;
}

int gmChara::load(const Path& definition, int flags) {
  // Clears the old package and definition but leaves `paletteNo` alone, so a number chosen before
  // loading still counts.
  release();
  // Passes the lines to `handleLine`, which fills the `defMap` that `findFile` looks names up in.
  readTextLines(*this, definition);
  package_ = std::make_shared<CharaPackage>();

  spriteArchive = &package_->sprites;
  // Sprites are read whatever the flags are; the flag is only handed on to the archive.
  if (spriteArchive->load(findFile(definition, "sprite").path, flags & LOAD_ALLSPRITES) <= 0) {
    return kLoadFailed;
  }
  if (flags & LOAD_PALETTE) loadPalette(definition);
  if (flags & LOAD_ANIM) {
    animSet = &package_->animations;
    animSet->setSpriteArchive(spriteArchive);
    readTextLines(*animSet, findFile(definition, "anim").path);
  }
  if (flags & LOAD_SOUND) {
    soundArchive = &package_->sounds;
    soundArchive->load(findFile(definition, "sound").path);
  }
  // Follows the animations, as it looks up action 0 in them. With this flag but not `LOAD_ANIM`,
  // the player starts without an action.
  if (flags & LOAD_ANIMPLAYER) startAnimPlayer();
  if (flags & LOAD_COMMANDS) loadCommands(definition);
  // A failure here leaves the parts loaded so far in place until the next `release`.
  if ((flags & LOAD_SCRIPT) && !loadScript(definition)) return kLoadFailed;
  return 0;
}

ResolvedPath gmChara::findFile(const Path& definition, std::string_view key) const {
  return resolveDataPath(definition, defMap->getDefString(kFilesSection, key, 0, ""));
}

void gmChara::loadPalette(const Path& definition) {
  const std::optional<int> chosen = choosePalette(*defMap, paletteNo);
  if (!chosen) return;
  // Stored so that the member tells which palette was really chosen. If its file cannot be read or
  // is too short, the sprites keep their colours.
  paletteNo = *chosen;
  if (const auto palette = readPaletteFile(findFile(definition, paletteKey(paletteNo)).path)) {
    spriteArchive->applyPalette(*palette);
  }
}

// Also used by `createHelper`, once the helper has its animation set; any earlier player is
// replaced.
void gmChara::startAnimPlayer() { animPlayer.emplace(animSet ? animSet->findAction(0) : nullptr); }

void gmChara::loadCommands(const Path& definition) {
  commandSet = &package_->commands;
  readTextLines(*commandSet, findFile(definition, "cmd").path);
  // With room for all of them at once, matching never allocates.
  activeCommands.reserve(commandSet->commandCount());
  completedCommands.reserve(commandSet->commandCount());
}

bool gmChara::loadScript(const Path& definition) {
  const ResolvedPath file = findFile(definition, "bin");
  if (!file.found) failForMissingScript();
  script = &package_->script;
  // A damaged script only makes the load fail, while a missing one ends the program.
  if (!script->load(readFile(file.path).value_or(""))) {
    console::print("Binary script file is damaged. [%s]\n", file.path.text());
    return false;
  }

  name = script->info.name;
  displayName = script->info.displayName;
  author = script->info.author;

  // Life keeps its default whatever the maximum is, and a gauge of the character's own starts full.
  lifeMax = getConstInt(ConstantSlot::DataLife);
  // A value of 5000 gives a maximum and a starting power of 5000. A value of 0 gives the default
  // maximum of 3000 and an empty gauge.
  const int gauge = getConstInt(ConstantSlot::DataPower);
  powerMax = gauge > 0 ? gauge : kDefaultPowerMax;
  power = gauge > 0 ? gauge : 0;
  return true;
}
