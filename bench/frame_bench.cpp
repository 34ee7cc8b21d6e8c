/*
 * Times one frame of the sample game's fight under a heavy drawing load, and holds its cost to a
 * limit. The fight first runs until its round is being fought, and then receives 50 additive
 * explods that share one sprite and one animation. Before each timed frame the timer, the
 * fighters' life and their trails are restored, so the load does not fade as iterations go by.
 */
#include "chara/chara.h"
#include "chara/explod.h"
#include "fight/fight_task.h"
#include "graphics/air.h"
#include "graphics/screen.h"
#include "graphics/sprite_archive.h"
#include "ratio.h"
#include "sample/sample_game.h"
#include "support/block_art.h"

namespace {

constexpr int kExplodCount = 50;
constexpr int kExplodSize = 64;
constexpr int kForEver = -1;

/// An additive square without one transparent pixel, which is the worst case.
struct Glow {
  Glow() {
    const SDL_Rect box{-kExplodSize / 2, -kExplodSize / 2, kExplodSize, kExplodSize};
    sprites.loadFromStream(pack::encodeSpriteArchive({{block(0, 0, box, 1)}}));
    animations.setSpriteArchive(&sprites);
    readTextLinesFromStream(animations, "[Begin Action 0]\n0,0, 0,0, -1, , A");
  }

  gmSpriteArchive sprites;
  gmAir animations;
};

void spawnGlows(gmGameTaskGame& fight, const Glow& glow) {
  for (int i = 0; i < kExplodCount; ++i) {
    auto explod = std::make_unique<Explod>(fight.players[0]);
    explod->spriteArchive = &glow.sprites;
    explod->animSet = &glow.animations;
    explod->play(0);
    explod->removeTime = explod->bindTime = kForEver;
    explod->bindType = PosType::Left;
    const int row = i / 10;
    // Ten to a row: the last, i = 49, is in row 4 and column 9, at 35 + 9 * 27 = 278 and 50 + 4 *
    // 30 = 170.
    explod->bindOffset = {35.0f + static_cast<float>(i % 10) * 27,
                          50.0f + static_cast<float>(row) * 30};
    fight.addObject(std::move(explod));
  }
}

/// Keeps the round going and both trails alive, whatever the fighters do to each other.
void sustain(gmGameTaskGame& fight) {
  fight.roundTimer = gmGameTaskGame::kRoundTicks;
  for (gmChara* fighter : fight.players) {
    fighter->life = fighter->lifeMax;
    fighter->afterImage.time = kForEver;
    fighter->afterImage.blendMode = BLEND_ADD;
    fighter->afterImage.alphaSource = fighter->afterImage.alphaDest = 255;
  }
}

/// One whole frame of the sample's fight, as busy as it can get.
void busiestFrame(benchmark::State& state) {
  // The explods point into this object's archives, so it is declared before the game and outlives
  // it.
  const Glow glow;
  SampleGame game;
  gmGameTaskGame& fight = game.startFight();
  while (fight.roundState < RoundState::Fighting) game.frame();
  spawnGlows(fight, glow);

  for ([[maybe_unused]] auto _ : state) {
    sustain(fight);
    game.frame();
  }
  setWork(state, kScreenWidth * kScreenHeight);
}
BENCHMARK(busiestFrame);

const Ratio kFrame("Busiest frame / full-screen SDL blit", "busiestFrame", kSdlBlit, 20);

}  // namespace
