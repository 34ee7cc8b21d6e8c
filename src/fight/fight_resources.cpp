/*
 * Reads fight.def line by line and loads the files it names. The latest section header decides
 * whether a line goes to the key table or to the HUD animations. The HUD sprites are loaded in the
 * midst of the reading, as soon as their key is known; the other archives and the fonts wait until
 * the whole file is read.
 */
#include "fight/fight_resources.h"

#include "core/data_path.h"
#include "core/def_line.h"
#include "platform/console.h"
#include "platform/process.h"

namespace {

constexpr std::string_view kFiles = "Files";

}  // namespace

void gmFight::load(const Path& path) {
  fightDefPath_ = path;
  readTextLines(*this, path);

  fightFxSprites.load(pathOf("fightfx.sff"));
  fightFxAnims.setSpriteArchive(&fightFxSprites);
  readTextLines(fightFxAnims, pathOf("fightfx.air"));
  hudSounds.load(pathOf("snd"));
  commonSounds.load(pathOf("common.snd"));
  for (int number = 1; number <= kLastFontKey; ++number) loadFont(number);
}

int gmFight::handleLine(std::string_view line) {
  if (isActionHeader(line)) {
    beginAnimBlock();
  } else if (line.starts_with('[')) {
    outsideAnimBlock_ = true;
  }

  // The flag is already set for this line, so an action header itself goes to `hudAnims`, and any
  // other section header to `defs`.
  if (outsideAnimBlock_) {
    fileDefLine(line, currentSection_, defs);
    loadHudSpritesOnceNamed();
  } else {
    hudAnims->handleLine(line);
  }
  return 0;
}

void gmFight::beginAnimBlock() {
  if (!hudSprites) {
    console::print("sffファイルが作成されてない。BGのファイル名を確認してください\n");
    fatalExit();
  }
  if (!hudAnims) {
    hudAnims = std::make_unique<gmAir>();
    hudAnims->setSpriteArchive(hudSprites.get());
  }
  outsideAnimBlock_ = false;
}

// The animation blocks further down need their sprites while they are read.
void gmFight::loadHudSpritesOnceNamed() {
  // Tried after each line outside an animation block. The null test keeps the archive from being
  // replaced, since `hudAnims` holds a plain pointer to it.
  if (hudSprites || !defs.hasDefValue(kFiles, "sff", 0)) return;
  hudSprites = std::make_unique<gmSpriteArchive>();
  hudSprites->load(pathOf("sff"));
}

void gmFight::loadFont(int number) {
  const std::string* name = defs.find(kFiles, fontKey(number), 0);
  if (!name) return;

  const ResolvedPath file = resolveDataPath(fightDefPath_, *name);
  if (file.found) {
    hudFonts.emplace_back(std::make_unique<gmFnt>())->load(file.path);
  } else {
    console::print("Not found Font file[%s]\n", *name);
  }
}

Path gmFight::pathOf(std::string_view key) const {
  return resolveDataPath(fightDefPath_, defs.getDefString(kFiles, key, 0, "")).path;
}
