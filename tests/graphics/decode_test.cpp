/*
 * Feeds images and sounds, built by the pack encoders or written out by hand, to ArchiveDecoder
 * and checks that good bytes decode and damaged ones give null. The two helpers make a new decoder
 * for each call and pass the bytes both as the archive and as the entry, so nothing used up by one
 * case carries over to the next. The last test keeps one decoder through many calls instead, to
 * see that it refuses in the end.
 */
#include "graphics/decode.h"

#include <gmock/gmock.h>

#include "art.h"
#include "pack/pcx.h"
#include "pack/sound_file.h"

namespace {

SurfacePtr decodeImage(std::string_view bytes) { return ArchiveDecoder(bytes).image(bytes); }
ChunkPtr decodeSound(std::string_view bytes) { return ArchiveDecoder(bytes).sound(bytes); }

struct Damage {
  const char* what;
  size_t offset;
  uint32_t value;
};

TEST(Decode, RefusesAnImageOfAnImpossibleSize) {
  const std::string good = pack::encodePcx({2000, 2000}, pack::greyPalette());
  EXPECT_NE(decodeImage(good), nullptr);
  // PCX header fields are 16 bits wide and little-endian, so each 32-bit value covers two of them:
  // 0x7FFF'3FF0 at 8 makes the last column 0x3FF0 = 16368 and the last row 0x7FFF = 32767.
  const Damage cases[] = {{"negative height", 4, 0x7FFF'0000},
                          {"more pixels than data", 8, 0x7FFF'3FF0},
                          {"negative row length", 66, 0xFFFF},
                          {"rows shorter than the width", 66, 8}};
  for (const auto& [what, offset, value] : cases) {
    EXPECT_EQ(decodeImage(patched(good, offset, value)), nullptr) << what;
  }
}

TEST(Decode, OtherFormatsComeOutOfQuarantineOrFailThere) {
  const SurfacePtr image = decodeImage("P5 3 2 255 abcdef");
  ASSERT_NE(image, nullptr);
  // Rows lie pitch bytes apart, which may be more than the width of 3.
  EXPECT_EQ(std::string_view(static_cast<char*>(image->pixels) + image->pitch, image->w), "def");
  constexpr unsigned char kD = 'd';
  EXPECT_EQ(image->format->palette->colors[kD].g, kD);

  EXPECT_EQ(decodeImage("P6 1 1 255 rgb"), nullptr);
  EXPECT_STREQ(SDL_GetError(), "Not an 8-bit image with a palette");
  EXPECT_EQ(decodeImage("P5 16000 60000 255 "), nullptr);

  // SDL_image never finishes this picture, which ends inside an extension block.
  const std::string endless("GIF89a\1\0\1\0\0\0\0!\xFE\5ab", 18);
  EXPECT_EQ(decodeImage(endless), nullptr);
}

TEST(Decode, CompressedSoundsComeOutOfQuarantineOrFailThere) {
  // IMA ADPCM at the mixer's rate: one block of eight bytes, which holds nine samples of 1000.
  const std::string good(
      "RIFF\x30\0\0\0WAVEfmt \x14\0\0\0\x11\0\1\0\x44\xAC\0\0\0\0\0\0\x08\0\4\0\2\0\x09\0"
      "data\x08\0\0\0\xE8\3\0\0\0\0\0\0",
      56);
  const ChunkPtr chunk = decodeSound(good);
  ASSERT_NE(chunk, nullptr);
  // Nine mono samples become two channels of two bytes each, 36 bytes.
  EXPECT_EQ(chunk->alen, 9U * 2 * 2);
  EXPECT_EQ(chunk->abuf[0] | chunk->abuf[1] << 8, 1000);

  constexpr size_t kBlockSizeField = 32;
  // The 32-bit write sets the block size to 0 and keeps the 4 bits per sample in its upper half.
  EXPECT_EQ(decodeSound(patched(good, kBlockSizeField, 0x0004'0000)), nullptr);
}

TEST(Decode, RefusesASoundThatTheMixerCannotConvert) {
  const std::vector<int16_t> samples(100);
  for (const int rate : {1'000, 8'000, 48'000, 768'000}) {
    EXPECT_NE(decodeSound(pack::encodeWav(samples, rate)), nullptr) << rate;
  }
  const Damage cases[] = {{"short format", 16, 2},
                          {"no channels", 20, 1},
                          {"no rate", 24, 0},
                          {"huge rate", 24, 0x7F00'0000},
                          {"huge data", 40, 0xFF00'0000}};
  for (const auto& [what, offset, value] : cases) {
    EXPECT_EQ(decodeSound(patched(pack::encodeWav(samples), offset, value)), nullptr) << what;
  }
}

TEST(Decode, AnArchiveCannotHaveTheSameBytesDecodedWithoutEnd) {
  const std::string image = pack::encodePcx({2000, 2000}, pack::greyPalette());
  ArchiveDecoder images(image);
  // The cap of 100 ends the loop even if the decoder never refuses.
  int decoded = 0;
  while (decoded < 100 && images.image(image)) ++decoded;
  EXPECT_THAT(decoded, testing::AllOf(testing::Gt(1), testing::Lt(100)));

  // At 1,000 Hz these samples last 20 seconds, so 40,000 bytes grow to 20 * 44,100 * 4 = 3,528,000
  // in the mixer's format.
  const std::string sound = pack::encodeWav(std::vector<int16_t>(20'000), 1'000);
  ArchiveDecoder sounds(sound);
  decoded = 0;
  while (decoded < 100 && sounds.sound(sound)) ++decoded;
  EXPECT_THAT(decoded, testing::AllOf(testing::Gt(1), testing::Lt(100)));
}

}  // namespace
