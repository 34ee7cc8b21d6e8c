#include "graphics/decode.h"

#include <gmock/gmock.h>

#include "art.h"
#include "pack/pcx.h"
#include "pack/sound_file.h"

namespace {

struct Damage {
  const char* what;
  size_t offset;
  uint32_t value;
};

TEST(Decode, RefusesAnImageOfAnImpossibleSize) {
  const std::string good = pack::encodePcx({2000, 2000}, pack::greyPalette());
  EXPECT_NE(decodeImage(good), nullptr);
  const Damage cases[] = {{"negative height", 4, 0x7FFF'0000},
                          {"more pixels than data", 8, 0x7FFF'3FF0},
                          {"negative row length", 66, 0xFFFF}};
  for (const auto& [what, offset, value] : cases) {
    EXPECT_EQ(decodeImage(patched(good, offset, value)), nullptr) << what;
  }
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
  int decoded = 0;
  while (decoded < 100 && images.image(image)) ++decoded;
  EXPECT_THAT(decoded, testing::AllOf(testing::Gt(1), testing::Lt(100)));

  const std::string sound = pack::encodeWav(std::vector<int16_t>(20'000), 1'000);
  ArchiveDecoder sounds(sound);
  decoded = 0;
  while (decoded < 100 && sounds.sound(sound)) ++decoded;
  EXPECT_THAT(decoded, testing::AllOf(testing::Gt(1), testing::Lt(100)));
}

}  // namespace
