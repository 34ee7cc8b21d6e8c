/*
 * Compares finding entries among 8192 with finding them among 16, for sprites and for actions.
 * Both benchmarks fill their container before the timing starts and pass a lookup to one shared
 * loop. The ratios allow the larger size at most twice the cost per lookup, which a linear search
 * would far exceed.
 */
#include <string>
#include <vector>

#include "graphics/air.h"
#include "graphics/sprite_archive.h"
#include "pack/sprite_file.h"
#include "ratio.h"

namespace {

constexpr int kFew = 16;
constexpr int kMany = 8192;
constexpr int kImagesPerGroup = 8;

/// Asks for the last few of the benchmark's entries, the worst case of a search in file order.
template <typename Find>
void findLastEntries(benchmark::State& state, Find find) {
  const auto count = static_cast<int>(state.range());
  for ([[maybe_unused]] auto iteration : state) {
    // Needs at least 16 entries: of 8192 it asks for 8176 to 8191, of 16 for all of them.
    for (int i = count - kFew; i < count; ++i) benchmark::DoNotOptimize(find(i));
  }
  setWork(state, kFew);
}

void findSprite(benchmark::State& state) {
  std::vector<pack::Sprite> sprites;
  sprites.reserve(state.range());
  for (int i = 0; i < state.range(); ++i) {
    // Image 8191, for example, becomes group 1023, number 7.
    sprites.push_back(
        {.group = i / kImagesPerGroup, .number = i % kImagesPerGroup, .image = {1, 1}});
  }
  gmSpriteArchive archive;
  archive.loadFromStream(pack::encodeSpriteArchive(sprites));
  findLastEntries(
      state, [&](int i) { return archive.findSprite(i / kImagesPerGroup, i % kImagesPerGroup); });
}
BENCHMARK(findSprite)->Arg(kFew)->Arg(kMany);

void findAction(benchmark::State& state) {
  gmAir air;
  for (int i = 0; i < state.range(); ++i) {
    air.handleLine("[Begin Action " + std::to_string(i) + "]");
  }
  findLastEntries(state, [&](int i) { return air.findAction(i); });
}
BENCHMARK(findAction)->Arg(kFew)->Arg(kMany);

const Ratio kSpriteRatio("Finding a sprite among 8192, to among 16", "findSprite/8192",
                         "findSprite/16", 2);
const Ratio kActionRatio("Finding an action among 8192, to among 16", "findAction/8192",
                         "findAction/16", 2);

}  // namespace
