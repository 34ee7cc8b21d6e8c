/*
 * Fills a stage from its file. The old content is cleared first, then the lines are read into the
 * definitions, the elements are built from those, and the camera and ground keys come last.
 * Loading keys only skips the building, so the definitions are filled but there are no elements.
 */
#include "platform/console.h"
#include "platform/numbers.h"
#include "stage/background_keys.h"
#include "stage/camera.h"
#include "stage/stage.h"

bool gmStage::load(const Path& path, int flags) {
  return loadBackground(path, "BG", nullptr, flags);
}

bool gmStage::loadBackground(const Path& path, std::string_view prefix,
                             const gmSpriteArchive* archive, int flags) {
  clear();
  loadFlags_ = flags;
  spriteArchive_ = archive;
  sectionPrefix_ = std::string(prefix) + " ";
  defSectionName_ = std::string(prefix) + "def";
  readTextLines(*this, path);

  const bool loaded = flags == kStageLoadKeysOnly || buildElements();
  readCameraAndGround();
  return loaded;
}

bool gmStage::buildElements() {
  if (!spriteArchive_ && !definitions_.hasDefValue(defSectionName_, "spr", 0)) {
    console::print(
        "BGdefセクションにspr定義がありません。sprを定義してください。\n"
        "定義例)\n"
        "[BGdef]\n"
        "spr = ステージで使用するスプライトファイル名\n");
    return false;
  }
  for (int number = 0; number < backgroundCount_; ++number) {
    backgrounds_.push_back(
        readBackground(definitions_, elementSection(number), spriteArchive_, animations_.get()));
  }
  getCamera().setPos(0, 0);
  return true;
}

void gmStage::readCameraAndGround() {
  cameraFollow_ = CameraFollow(definitions_);
  zOffset_ = definitions_.getDefFloat("StageInfo", "zoffset", 0, kDefaultZOffset);
  const std::string* link = definitions_.find("StageInfo", "zoffsetlink", 0);
  // The pointer leads into backgrounds_, so it is looked up only after the last element is added;
  // a growing vector would move the elements away from it.
  groundElement_ = link ? findBackground(parseInt(*link)) : nullptr;
}

void gmStage::clear() {
  definitions_.clear();
  controllerGroups_.clear();
  backgrounds_.clear();
  backgroundCount_ = 0;
  animations_.reset();
  animationArchive_.reset();
  ownedArchive_.reset();
  spriteArchive_ = nullptr;
  handlerState_ = STAGELINE_PLAIN;
  // With the definitions now empty, this restores the defaults and nulls groundElement_, which may
  // have pointed into the emptied vector.
  readCameraAndGround();
}
