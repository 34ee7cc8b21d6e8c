#pragma once

#include <memory>
#include <string>

#include "core/def_map.h"
#include "core/text_lines.h"
#include "graphics/air.h"
#include "graphics/font_list.h"
#include "graphics/sound_archive.h"
#include "graphics/sprite_archive.h"

/// What fight.def names: the art, sounds and fonts of the life-bar screen, and the sounds and
/// effects that all characters share. Whatever does not load stays empty.
class gmFight : public LineHandler {
 public:
  void load(const Path& path);

  /// Never stops the reading. An animation block ahead of the `sff` key is fatal.
  int handleLine(std::string_view line) override;

  gmFnt* findFont(int number) const { return fontNumbered(hudFonts, number); }

  /// Null without an `sff` key.
  std::unique_ptr<gmSpriteArchive> hudSprites;
  /// The animation blocks of fight.def itself; null without any.
  std::unique_ptr<gmAir> hudAnims;
  gmSoundArchive hudSounds;
  FontList hudFonts;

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
