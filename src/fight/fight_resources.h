#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/def_map.h"
#include "core/text_lines.h"
#include "graphics/air.h"
#include "graphics/font.h"
#include "graphics/sound_archive.h"
#include "graphics/sprite_archive.h"

/// What fight.def names: the art, sounds and fonts of the life-bar screen, and the sounds and
/// effects that all characters share. Whatever does not load stays empty.
class gmFight : public LineHandler {
 public:
  void load(const Path& path);

  /// Never stops the reading. An animation block ahead of the `sff` key is fatal.
  int handleLine(std::string_view line) override;

  /// Fonts are numbered from 1 as they were found, whatever their keys. Null for any other number.
  gmFnt* findFont(int number) const;

  /// Null without an `sff` key.
  std::unique_ptr<gmSpriteArchive> hudSprites;
  /// The animation blocks of fight.def itself; null without any.
  std::unique_ptr<gmAir> hudAnims;
  gmSoundArchive hudSounds;
  std::vector<std::unique_ptr<gmFnt>> hudFonts;

  gmSoundArchive commonSounds;
  gmSpriteArchive fightFxSprites;
  gmAir fightFxAnims;

  sDefMap defs;

 private:
  void beginAnimBlock();
  void loadHudSpritesOnceNamed();
  void loadFont(int number);
  Path pathOf(std::string_view key) const;

  Path fightDefPath_;
  std::string currentSection_;
  bool outsideAnimBlock_ = true;
};
