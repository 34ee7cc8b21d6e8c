/*
 * Feeds small drawing scripts through the artist tool and checks the pixels, the archives and the
 * error messages that come out. The fixture writes each script into a temporary folder behind a
 * shared file of ramps. From there `draw` turns the first sprite into rows of letters, and `make`
 * encodes a whole archive that the engine's own loaders can read back.
 */
#include <gmock/gmock.h>

#include "artist/archives.h"
#include "artist/composer.h"
#include "artist/raster.h"
#include "graphics/font.h"
#include "graphics/sound_archive.h"
#include "graphics/sprite_archive.h"
#include "support/temp_dir.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ArtistTest : public testing::Test {
 protected:
  /// A source with two ramps: `ink` has the indices 252 to 255 and `red` 248 to 251.
  artist::Source read(const std::string& text) {
    folder_.write("inks.art", "ramp ink 000000 ffffff tones=4\nramp red 000000 ff0000 tones=4\n");
    folder_.write("test.art", "include inks.art\n" + text);
    return artist::Source(folder_.root() / "test.art");
  }

  /// The first sprite: tones of ink as 0 to 3, and those of red as a to d.
  std::vector<std::string> draw(const std::string& text) {
    const artist::Source source = read(text);
    const pack::IndexedImage image =
        rasterize(compose(*source.all("sprite").at(0), source, artist::Palette(source)), {}).image;
    std::vector<std::string> rows(image.height());
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // Index 0 is an empty pixel. The others must lie within the two ramps, 248 to 255, or the
        // lookup would leave the string: 248 gives a, 251 gives d and 252 gives 0.
        rows[y] += image.at(x, y) ? "abcd0123"[image.at(x, y) - 248] : '.';
      }
    }
    return rows;
  }

  Path make(const std::string& text, const std::string& name) {
    return folder_.write(name, encodeArchive(read(text), name));
  }

  TempDir folder_;
};

TEST_F(ArtistTest, OutlinesALayerAndKeepsDecalsInsideIt) {
  // The box is 3 by 2 pixels, as its end is exclusive, and the outline adds one on every side but
  // leaves the corners empty. The decal spans far more than the box, yet it colours just the
  // column at 3, and the outline beside it takes the darkest red.
  EXPECT_THAT(draw("sprite 0,0\n"
                   " layer shadow=0\n"
                   " box ink 1,1 4,3 tone=2\n"
                   " box red 3,-9 9,9 tone=3 decal=1\n"),
              ElementsAre(".00a.", "022da", "022da", ".00a."));
}

TEST_F(ArtistTest, PosesALimbByWhereItReaches) {
  // From body to hand is 2 across and 3 down, which lengths of 3 and 2 span with a right angle:
  // the elbow lies at 1.5,3.5. So the upper bone shows as a column and the lower one as a row. The
  // sprite swaps ink for red, hence letters instead of digits.
  EXPECT_THAT(draw("group arm\n"
                   " joint body\n"
                   " limb upper lower hand body 0,0 lengths=3,2 bend=1\n"
                   " on upper\n"
                   " line ink 0,0 0,3 tone=1\n"
                   " on lower\n"
                   " line ink 0,0 0,2 tone=2\n"
                   "pose wave body=1.5,0.5 hand=3.5,3.5\n"
                   "sprite 0,0 arm like=wave ink=red\n"),
              ElementsAre(HasSubstr(".b."), HasSubstr(".b."), HasSubstr(".b."), HasSubstr(".ccc")));
}

TEST_F(ArtistTest, MakesFilesThatTheEngineLoads) {
  gmSpriteArchive sprites;
  ASSERT_EQ(sprites.load(make("sprite 7,2\n box ink -3,-5 2,1\n", "a.sff"), true), 1);
  ASSERT_NE(sprites.findSprite(7, 2), nullptr);
  // The box starts at -3,-5, so the origin lies 3 and 5 pixels from the image's top left corner.
  EXPECT_EQ(sprites.findSprite(7, 2)->axisX, 3);
  EXPECT_EQ(sprites.findSprite(7, 2)->axisY, 5);

  gmFnt font;
  font.load(
      make("glyph L 000646\nglyph \";\" 06\nfont a cell=4,9\n layer shadow=0\n"
           " text ink glyph align=1\n",
           "a.fnt"));
  EXPECT_EQ(font.getTextWidth("L ;"), 6 + 3 + 2);

  gmSoundArchive sounds;
  sounds.load(make("sound 4,1\n noise pitch=900,90\n", "a.snd"));
  EXPECT_GE(sounds.play(0, 4, 1, -1, 0), 0);
}

TEST_F(ArtistTest, SaysWhereAMistakeIs) {
  const std::pair<const char*, const char*> cases[] = {
      {"sprite 0,0\n line blue 0,0\n", "test.art:3: there is no ramp called blue"},
      {"sprite 0,0\n line ink 0,x\n", "test.art:3: not a list of numbers: 0,x"},
      {"sprite 0,0\n poly ink\n", "test.art:3: poly needs more arguments"},
      {"sprite 0,0\n on tail\n", "test.art:3: there is no bone called tail"},
      {"group a\n use a\nsprite 0,0 a\n", "test.art:2: the group uses itself"},
      {"include test.art\n", "test.art:1: the includes nest too deeply"},
      {"ramp big 000000 tones=250\n", "test.art:2: the ramp does not fit into the palette"},
  };
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { make(mistake.first, "a.sff"); },
                ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
  }
}

}  // namespace
