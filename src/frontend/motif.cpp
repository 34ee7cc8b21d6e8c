/*
 * Loads a screen pack and serves its sprites and sounds. Each line of the definition file passes
 * through `handleLine`, which fills the key store and, for two sections, a tree as well. Only then
 * can `load` open the files, since their names come from those keys. The section and the accept
 * flag carry over from line to line, so lines must arrive in file order.
 */
#include "frontend/motif.h"

#include <utility>

#include "core/data_path.h"
#include "core/def_read_token.h"
#include "graphics/air.h"
#include "platform/console.h"
#include "selection/roster.h"
#include "stage/stage.h"

namespace {

constexpr int kLoadFailed = -1;

struct RequiredKey {
  std::string_view section;
  std::string_view key;
};

// The fight opens fight.def whatever "fight" names.
constexpr RequiredKey kRequiredScreenPackKeys[] = {
    {"Info", "name"},
    {"Files", "spr"},
    {"Files", "select"},
    {"Files", "fight"},
};

std::string displayNameOf(const std::string& stagePath) {
  gmStage stage;
  stage.load(resolveDataPath({}, stagePath).path, kStageLoadKeysOnly);
  // The key is tried in three spellings; a stage that has none of them is listed under its path.
  for (const std::string_view key : {"name", "NAME", "Name"}) {
    if (const std::string* name = stage.getDefinitions().find("Info", key, 0)) return *name;
  }
  return stagePath;
}

}  // namespace

int gmMotif::load(const Path& path) {
  free();
  readTextLines(*this, path);
  // The first failure ends the load before the roster is touched. A font failure is milder: the
  // roster is still loaded, and only the result reports it.
  if (!hasRequiredKeys() || !loadSprites(path) || !loadSounds(path)) return kLoadFailed;
  const bool hasAllFonts = loadFonts(path);
  loadRoster();
  return hasAllFonts ? 0 : kLoadFailed;
}

void gmMotif::free() {
  defs.clear();
  fonts.clear();
  spriteArchive.reset();
  soundArchive.reset();
}

bool gmMotif::hasRequiredKeys() const {
  bool complete = true;
  for (const auto& [section, key] : kRequiredScreenPackKeys) {
    // Goes on after a missing key, so that one load reports all of them.
    if (defs.hasDefValue(section, key, 0)) continue;
    console::print("%sセクションに%sが登録されていません。\n", section, key);
    complete = false;
  }
  return complete;
}

std::string_view gmMotif::fileNamed(std::string_view key) const {
  return defs.getDefString("Files", key, 0, "");
}

bool gmMotif::loadSprites(const Path& pack) {
  spriteArchive = std::make_unique<gmSpriteArchive>();
  const ResolvedPath file = resolveDataPath(pack, fileNamed("spr"));
  return file.found && spriteArchive->load(file.path) >= 0;
}

bool gmMotif::loadSounds(const Path& pack) {
  auto sounds = std::make_unique<gmSoundArchive>();
  const ResolvedPath file = resolveDataPath(pack, fileNamed("snd"));
  if (!file.found || sounds->load(file.path) < 0) return false;
  // Handed over only once loaded, so after a failure `soundArchive` stays null and `playSound`
  // does nothing.
  soundArchive = std::move(sounds);
  return true;
}

bool gmMotif::loadFonts(const Path& pack) {
  bool complete = true;
  for (int number = 1; number <= kLastFontKey; ++number) {
    const std::string* name = defs.find("Files", fontKey(number), 0);
    // A font that is not named is no failure, unlike one that is missing or damaged. With fonts 1
    // and 3 named and loaded, 3 takes the second place in the list.
    if (!name) continue;
    const ResolvedPath file = resolveDataPath(pack, *name);
    if (file.found) {
      auto& font = fonts.emplace_back(std::make_unique<gmFnt>());
      if (font->load(file.path) >= 0) continue;
      // The null entry stays in the list, so the fonts after it keep their numbers.
      font.reset();
    }
    complete = false;
  }
  return complete;
}

// Unlike the other files, the roster is not looked for beside the pack.
void gmMotif::loadRoster() const {
  gmSelectDef& roster = getSelectDef();
  roster.load(resolveDataPath({}, fileNamed("select")).path);
  roster.readDisplayNames(displayNameOf);
}

// line: "[" section "]" | key "=" values
int gmMotif::handleLine(std::string_view line) {
  // Only a header changes the flag, so everything in an animation block is skipped until the next
  // ordinary section begins.
  if (line.starts_with('[')) acceptLines_ = !isActionHeader(line);
  if (!acceptLines_) return 0;

  CharaReadToken reader(line);
  const Token first = reader.getToken();
  if (first.kind == TokenKind::Section) curSection_ = first.text;
  // Section headers stop here too, once their name is stored.
  if (first.kind != TokenKind::Word) return 0;

  if (!reader.expectToken(TokenKind::Equals)) {
    console::print("%s(%d):%d:[%s]\"=\"が無い\n", fileName.text(), lineNo,
                   reader.getToken().position + 1, line);
  } else if (sDefMap::Values values = reader.readValueList(); !values.empty()) {
    defs.set(curSection_, first.text, std::move(values));
  }
  // The tree gets the line whatever the store made of it, and splits the key by its own rules.
  addTreeLine(line);
  return 0;
}

void gmMotif::addTreeLine(std::string_view line) {
  if (curSection_ == kSelectSection) selectTree.addLine(line);
  if (curSection_ == "VS Screen") vsTree.addLine(line);
}

void gmMotif::drawSprite(int group, int number, float x, float y) const {
  if (!spriteArchive) return;
  if (const gmSprite* sprite = spriteArchive->findSprite(group, number)) sprite->draw(x, y);
}

void gmMotif::playSound(int group, int number) const {
  if (soundArchive) soundArchive->play(kSystemChannelGroup, group, number);
}
