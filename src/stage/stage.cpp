/*
 * Advances and draws a stage once its elements exist. Each update first lets the controller groups
 * act on the elements and then moves the elements in their stored order, while draw shows those of
 * one layer. A host can stop the updates or hide layers; without one, neither happens.
 */
#include "stage/stage.h"

#include <algorithm>

#include "stage/camera.h"

int gmStage::update(int /*arg*/) {
  if (host_ && host_->pausesBackground()) return 0;
  for (gmBGCtrlDef& group : controllerGroups_) group.step(backgrounds_);
  moveElements();
  return 0;
}

void gmStage::moveElements() {
  // Linked elements that come before any other ride on the camera.
  BGPair<float> linkPosition{getCamera().x, getCamera().y};
  BGPair<float> linkDelta;
  for (gmStageBG& element : backgrounds_) {
    // Linked elements leave linkPosition alone, so several in a row all hang on the same unlinked
    // one: if that stands at x 30, starts of 5 and 8 give 35 and 38 before their own updates.
    if (element.positionLink != 0) {
      element.position = {element.start.x + linkPosition.x, element.start.y + linkPosition.y};
      element.delta = linkDelta;
      element.update();
    } else {
      element.update();
      linkPosition = element.position;
      linkDelta = element.delta;
    }
  }
}

void gmStage::draw(SDL_Surface* target, int layer) {
  if (!target || isHidden(layer)) return;
  for (const gmStageBG& element : backgrounds_) {
    if (element.layerNo == layer) element.draw();
  }
}

bool gmStage::isHidden(int layer) const {
  return host_ && (host_->hidesBackground() || (layer == kFrontLayer && host_->hidesForeground()));
}

void gmStage::updateCamera(std::span<const CameraSubject> fighters) const {
  cameraFollow_.move(getCamera(), fighters);
}

const gmStageBG* gmStage::findBackground(int id) const {
  const auto found = std::ranges::find(backgrounds_, id, &gmStageBG::id);
  return found != backgrounds_.end() ? &*found : nullptr;
}
