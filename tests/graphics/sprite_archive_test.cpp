/*
 * Packs sprite archives in memory, loads them and checks the images, links and palettes that come
 * out. An archive is a header of 512 bytes and a chain of entries, each with 32 bytes of fields
 * before its image; the constants below point into that layout so that tests can damage single
 * fields. An entry either holds an image or links to an earlier one and shares its surface. An
 * entry that cannot be made is reported on the console and the rest are still loaded, but a link
 * below one ends the program.
 */
#include "graphics/sprite_archive.h"

#include <gmock/gmock.h>

#include <climits>

#include "art.h"
#include "graphics/dump.h"
#include "platform/byte_reader.h"
#include "platform/console.h"
#include "platform/file.h"
#include "platform/process.h"
#include "support/temp_dir.h"

namespace {

using pack::encodeSpriteArchive;
using testing::StartsWith;

constexpr size_t kCountField = 20;
constexpr size_t kFirstEntry = 512;
constexpr size_t kFirstImage = kFirstEntry + 32;

// All colours of the palette have the same red, so redOf tells at any index whose palette a sprite
// has ended up with.
pack::Sprite redSprite(int number, uint8_t red, bool samePalette) {
  return {.number = number,
          .image = {1, 1},
          .palette = pack::solidPalette({.red = red}),
          .samePalette = samePalette};
}

class SpriteArchive : public testing::Test {
 protected:
  // The sprite must have been loaded, since the result of the search is used without a check.
  int redOf(int number, int index) {
    return getPalette(*archive.findSprite(0, number)->surface)[index].r;
  }

  /// An archive of one entry that holds a picture of this depth as a BMP file, not as PCX.
  std::string archiveOfBmp(int depth, int colourCount) {
    const SurfacePtr picture(SDL_CreateRGBSurface(SDL_SWSURFACE, 3, 2, depth, 0, 0, 0, 0));
    // At 8 bits 200 is a palette index, beyond the two colours that a caller may leave in the
    // palette.
    SDL_FillRect(picture.get(), nullptr, 200);
    if (SDL_Palette* palette = picture->format->palette) {
      palette->colors[1].r = 77;
      palette->ncolors = colourCount;
    }
    SDL_SaveBMP(picture.get(), dir.path("a.bmp").native().c_str());
    // Keeps the archive and entry headers of a real file and puts the BMP where the PCX would
    // start.
    return encodeSpriteArchive({redSprite(0, 0, false)}).substr(0, kFirstImage) +
           *readFile(dir.path("a.bmp"));
  }

  TempDir dir;
  console::Capture output;
  gmSpriteArchive archive;
};

TEST_F(SpriteArchive, KeepsEveryTexelAndNumberOfAFile) {
  // PCX marks runs with bytes from 0xC0 up, so these values have to be stored as runs themselves,
  // and its rows have an even length, so one of 257 texels is padded.
  pack::IndexedImage image(257, 2, 0xC1);
  for (int x = 0; x < 256; ++x) image.set(x, 1, x);
  const pack::Sprite entry{
      .group = 65535, .number = 40000, .axisX = -3, .axisY = 7, .image = image};
  ASSERT_EQ(archive.load(dir.write("a.sff", encodeSpriteArchive({entry}))), 1);

  const gmSprite& sprite = *archive.findSprite(65535, 40000);
  // The axis lies at the origin: the left edge is 0 - (-3) = 3, the right 3 + 257 = 260, the top
  // -7 and the bottom -7 + 2 = -5.
  EXPECT_EQ(sprite.corners(),
            (std::array<sVECTOR, 4>{{{3, -7, 1}, {260, -7, 1}, {260, -5, 1}, {3, -5, 1}}}));
  const auto* texels = static_cast<const uint8_t*>(sprite.surface->pixels);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      ASSERT_EQ(texels[y * sprite.surface->pitch + x], image.at(x, y));
    }
  }
  // Numbers are read as unsigned 16-bit values, so 65535 is not the same group as -1.
  EXPECT_EQ(archive.findSprite(-1, 40000), nullptr);
}

TEST_F(SpriteArchive, IsEmptyAfterAFileWithoutEntries) {
  const std::string good = encodeSpriteArchive({letterSprite(0, 0, "a")});
  for (const std::string& file : {good.substr(0, kFirstEntry - 1), patched(good, kCountField, 0),
                                  patched(good, kCountField, -5)}) {
    // Loading a good file first shows that the failed load removes its sprites.
    archive.loadFromStream(good);
    EXPECT_EQ(archive.loadFromStream(file), -1);
    EXPECT_EQ(archive.findSprite(0, 0), nullptr);
  }
  EXPECT_EQ(archive.load(Path::fromData("none.sff")), -1);
  EXPECT_EQ(output.text(), "ファイルが開けませんでした。[none.sff]\n");
}

TEST_F(SpriteArchive, LinksCountFromOne) {
  archive.loadFromStream(encodeSpriteArchive(
      {letterSprite(0, 0, "a"), letterSprite(0, 1, "b"), {.number = 2, .axisX = 5, .link = 1}}));
  EXPECT_TRUE(archive.findSprite(0, 2)->linked);
  archive.findSprite(0, 2)->draw(0, 0);
  // Link 1 is the first entry, but the axis is the linking sprite's own: 160 - 5 = 155.
  EXPECT_EQ(takeDrawing(), "155,0 a");
}

TEST_F(SpriteArchive, ReportsALinkThatDoesNotPointBackAndGoesOn) {
  // Seen from the first entry, 1 is the entry itself, 2 comes later and 99 does not exist.
  for (const int link : {1, 2, 99}) {
    output.clear();
    EXPECT_EQ(archive.loadFromStream(encodeSpriteArchive({{.group = 7, .number = 8, .link = link},
                                                          letterSprite(7, 8, "a"),
                                                          letterSprite(7, 8, "b")})),
              3);
    // The dump starts with the offset of the next entry, 0x220 = 544: the header's 512 and the 32
    // bytes of an entry without an image.
    EXPECT_THAT(output.text(), StartsWith("Can't create sff(7:8) \n00000000 20 02 00 00 "));
    // The failed entry has the same numbers but is passed over in favour of the second.
    EXPECT_EQ(archive.findSprite(7, 8), archive.getSprite(1));
  }
}

TEST_F(SpriteArchive, ALinkBelowOneIsFatal) {
  const std::string file = encodeSpriteArchive({letterSprite(0, 0, "a"), {.link = 0}});
  EXPECT_THROW(archive.loadFromStream(file), FatalExit);
  // The message gives the entry's index, then the link after one has been taken off, in decimal
  // and in hexadecimal.
  EXPECT_EQ(output.text(), "ssf link error 1 -1 ffffffff\n");
}

TEST_F(SpriteArchive, CanDecodeThePortraitsAlone) {
  archive.loadFromStream(encodeSpriteArchive({letterSprite(0, 0, "a"),
                                              letterSprite(9000, 0, "b"),
                                              {.group = 9000, .number = 1, .link = 1},
                                              {.group = 9000, .number = 2, .link = 2}}),
                         false);
  EXPECT_EQ(archive.findSprite(0, 0), nullptr);
  // This one links to the first entry, which was left undecoded as it is not in group 9000, so
  // there is no surface to share.
  EXPECT_EQ(archive.findSprite(9000, 1), nullptr);
  EXPECT_EQ(archive.findSprite(9000, 2)->surface, archive.findSprite(9000, 0)->surface);
}

TEST_F(SpriteArchive, SharesAndReplacesPalettes) {
  const std::vector sprites{redSprite(0, 10, true), redSprite(1, 20, false),
                            redSprite(2, 30, true)};
  Palette fighter;
  fighter.fill({.r = 99});

  archive.loadFromStream(encodeSpriteArchive(sprites, pack::Recolour::SharedAccents));
  archive.applyPalette(fighter);
  EXPECT_EQ(redOf(0, 1), 10);
  EXPECT_EQ(redOf(1, 249), 20);
  // The third sprite takes over the palette of the second, hence 20 and not its own 30. In this
  // kind of file the new palette reaches it only from index 249 to 254, and the second sprite,
  // with a palette of its own, keeps its colours.
  EXPECT_THAT((std::array{redOf(2, 248), redOf(2, 249), redOf(2, 254), redOf(2, 255)}),
              testing::ElementsAre(20, 99, 99, 20));

  archive.loadFromStream(encodeSpriteArchive(sprites, pack::Recolour::Everything));
  archive.applyPalette(fighter);
  EXPECT_THAT((std::array{redOf(0, 0), redOf(1, 100), redOf(2, 255)}), testing::Each(99));
}

TEST_F(SpriteArchive, PadsAShortPaletteAndRefusesAnImageWithoutOne) {
  archive.loadFromStream(archiveOfBmp(8, 2));
  const SDL_Surface& surface = *archive.findSprite(0, 0)->surface;
  EXPECT_EQ(surface.format->palette->ncolors, 256);
  // The texel keeps its index of 200 although the file stores two colours, so the palette has to
  // be filled up to 256 for it to mean anything.
  EXPECT_EQ(static_cast<const uint8_t*>(surface.pixels)[surface.pitch + 2], 200);
  EXPECT_EQ(redOf(0, 1), 77);
  EXPECT_EQ(redOf(0, 200), 0);

  archive.loadFromStream(archiveOfBmp(24, 0));
  EXPECT_EQ(archive.findSprite(0, 0), nullptr);
  EXPECT_THAT(output.text(), StartsWith("Can't create sff(0:0) "));
}

TEST_F(SpriteArchive, StopsWhereTheChainCyclesOrLeavesTheFile) {
  const std::string file =
      patched(encodeSpriteArchive({letterSprite(0, 0, "a"), letterSprite(0, 1, "b")}), kCountField,
              INT_MAX);
  // An entry begins with the offset of the one after it, so the first four bytes tell where the
  // second starts.
  const uint32_t second = ByteReader(file, kFirstEntry).u32();
  // The chain is sent to the file's start, back to the first entry, to the second itself and twice
  // past the end. Unlike the sound archive, the load returns the count that the header claims.
  for (const uint32_t next : {0U, 512U, second, 100000U, 0xFFFFFFFFU}) {
    EXPECT_EQ(archive.loadFromStream(patched(file, second, next)), INT_MAX);
    EXPECT_NE(archive.findSprite(0, 1), nullptr);
    EXPECT_EQ(archive.getSprite(2), nullptr);
  }
}

TEST_F(SpriteArchive, AFileCutOffBeforeTheLastTexelHasNoImage) {
  const std::string file = encodeSpriteArchive({letterSprite(0, 0, "abc/def")});
  // A PCX file ends with a marker byte and 256 colours of three bytes. Cuts that reach only into
  // those leave every texel in place and are not tried here.
  constexpr size_t kStoredPaletteSize = 769;
  for (size_t size = 0; size < file.size() - kStoredPaletteSize; ++size) {
    archive.loadFromStream(file.substr(0, size));
    ASSERT_EQ(archive.findSprite(0, 0), nullptr) << size;
  }
}

TEST_F(SpriteArchive, DumpsSixteenBytesToALine) {
  hexDump("0123456789abcdef\xFF\x01");
  // A byte above 0x7F must print as two digits, without its sign spread over a whole int.
  EXPECT_EQ(output.text(),
            "00000000 30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 66 \n00000010 FF 01 \n");
}

}  // namespace
