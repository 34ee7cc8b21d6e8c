/*
 * Loads a roster character for its portraits and draws either the large or the small one. A
 * character without the wanted sprite draws nothing.
 */
#include "frontend/portrait.h"

#include "core/data_path.h"
#include "graphics/screen.h"
#include "graphics/sprite_archive.h"
#include "selection/roster.h"

namespace {

constexpr int kSmallPortrait = 0;
constexpr int kLargePortrait = 1;

const gmSprite* findPortrait(const gmChara& chara, int number) {
  return chara.spriteArchive->findSprite(kPortraitGroup, number);
}

}  // namespace

// The caller owns the result. It is null for an unknown index, an entry without a path, or a
// failed load.
std::unique_ptr<gmChara> loadPortraitChara(int rosterIndex, int flags) {
  const gmSelCharaData* entry = getSelectDef().findCharacter(rosterIndex);
  if (!entry || entry->defPath.empty()) return nullptr;
  auto chara = std::make_unique<gmChara>();
  const Path definition = resolveDataPath(Path::fromData("chars\\"), entry->defPath).path;
  if (chara->load(definition, flags) != 0) return nullptr;
  return chara;
}

void drawLargePortrait(const gmChara& chara, const FacePlacement& place) {
  const gmSprite* portrait = findPortrait(chara, kLargePortrait);
  if (!portrait) return;
  // A copy, so that scale and flip do not stick to the archive's sprite.
  gmSprite posed = *portrait;
  posed.scaleX = place.scaleX;
  posed.scaleY = place.scaleY;
  posed.flipH = place.facing < 0;
  // `place.x` counts from the left edge but `draw` from the centre, so `kScreenCentreX` becomes 0.
  posed.draw(static_cast<float>(place.x) - kScreenCentreX, static_cast<float>(place.y));
}

void drawSmallPortrait(const gmChara& chara, float x, float y) {
  if (const gmSprite* portrait = findPortrait(chara, kSmallPortrait)) portrait->draw(x, y);
}
