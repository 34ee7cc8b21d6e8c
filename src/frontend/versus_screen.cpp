/*
 * Shows the large portraits of the two chosen characters until a key is pressed or the time runs
 * out, then leads to the fight. The constructor loads the characters from gmSelectResult, which
 * must be filled by then; load adds their places and the time.
 */
#include "frontend/versus_screen.h"

#include "selection/select_result.h"

namespace {

FacePlacement readPlacement(const gmComp* side) {
  if (!side) return {};
  return {.x = side->getInt("pos", 0, 0),
          .y = side->getInt("pos", 1, 0),
          .scaleX = side->getFloat("scale", 0, 1),
          .scaleY = side->getFloat("scale", 1, 1),
          .facing = side->getInt("facing", 0, 0)};
}

}  // namespace

gmVS::gmVS() {
  for (size_t side = 0; side < sides_.size(); ++side) {
    sides_[side].chara = loadPortraitChara(gmSelectResult.slot[side], LOAD_PORTRAITS);
  }
}

void gmVS::load(const gmMotif& pack) {
  sides_[0].place = readPlacement(pack.vsTree.findChild("p1"));
  sides_[1].place = readPlacement(pack.vsTree.findChild("p2"));
  time_ = pack.vsTree.getInt("time", 0, kDefaultTime);
}

ScreenResult gmVS::step() {
  // The counter is tested before it is raised, so even a time of 0 stays for one frame and leaves
  // on the second step.
  if (pressedKeys() & (kKeyButtons | kKeyEsc) || frameCounter_ > time_) return ScreenResult::Fight;
  ++frameCounter_;
  return ScreenResult::Stay;
}

void gmVS::draw(SDL_Surface* /*target*/, int /*layer*/) {
  usePlainRenderState();
  for (const Side& side : sides_) {
    if (side.chara) drawLargePortrait(*side.chara, side.place);
  }
}
