#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/def_map.h"
#include "core/text_lines.h"
#include "frontend/comp.h"
#include "graphics/font_list.h"
#include "graphics/sound_archive.h"
#include "graphics/sprite_archive.h"

/// The screen pack: the keys of system.def and the files that it names. The backgrounds and
/// animations in the same file are left to `gmStage`.
class gmMotif : public LineHandler {
 public:
  /// Loads the pack, and with it refills the program's roster. Negative if a required key or a file
  /// other than the roster's is missing or damaged.
  int load(const Path& path);
  /// Drops the keys of the store and every resource. The trees stay.
  void free();

  int handleLine(std::string_view line) override;

  gmFnt* findFont(int number) const { return fontNumbered(fonts, number); }
  /// Draws a sprite of the pack, if it has it. `x` counts from the screen's centre.
  void drawSprite(int group, int number, float x, float y) const;
  /// Plays a sound of the pack, if it has it.
  void playSound(int group, int number) const;

  /// Keys and unquoted values are in lower case; section names are as written.
  sDefMap defs;
  /// [Select Info] and [VS Screen] once more, entirely as written.
  gmComp selectTree;
  gmComp vsTree;

  std::unique_ptr<gmSpriteArchive> spriteArchive;
  std::unique_ptr<gmSoundArchive> soundArchive;
  /// A font that is not named or not found takes no place, so a gap in the keys renumbers those
  /// after it. One that cannot be decoded is null.
  FontList fonts;

 private:
  bool hasRequiredKeys() const;
  std::string_view fileNamed(std::string_view key) const;
  bool loadSprites(const Path& pack);
  bool loadSounds(const Path& pack);
  bool loadFonts(const Path& pack);
  void loadRoster() const;
  void addTreeLine(std::string_view line);

  /// Off inside an animation block.
  bool acceptLines_ = true;
  std::string curSection_;
};

constexpr std::string_view kSelectSection = "Select Info";

/// The keys of one section of the screen pack's store.
class PackSection {
 public:
  PackSection(const gmMotif& pack, std::string_view name) : defs_(pack.defs), name_(name) {}

  int getInt(std::string_view key, int index, int fallback) const {
    return defs_.getDefInt(name_, key, index, fallback);
  }
  float getFloat(std::string_view key, int index, float fallback) const {
    return defs_.getDefFloat(name_, key, index, fallback);
  }
  std::string_view getString(std::string_view key, int index, std::string_view fallback) const {
    return defs_.getDefString(name_, key, index, fallback);
  }

 private:
  const sDefMap& defs_;
  std::string_view name_;
};
