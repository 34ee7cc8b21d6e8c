#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/def_map.h"
#include "core/micro_task.h"
#include "core/text_lines.h"
#include "graphics/air.h"
#include "graphics/sprite_archive.h"
#include "stage/background.h"
#include "stage/background_controller.h"
#include "stage/camera_follow.h"
#include "stage/stage_host.h"

class DefReadToken;

// The flags of `gmStage::load`.
constexpr int kStageLoadKeysOnly = 0;     ///< Fill the definition store and build nothing.
constexpr int kStageLoadSprites = 1;      ///< The sprite archive and the inline animations.
constexpr int kStageLoadControllers = 2;  ///< The background controllers.
constexpr int kStageLoadAll = kStageLoadSprites | kStageLoadControllers;

/// The stage of a fight, or the background of a menu screen: elements that move and draw, the
/// controllers that steer them, and the keys of the file that they came from.
class gmStage : public sMicroTask_Base, public LineHandler {
 public:
  static constexpr int kDefaultZOffset = 200;

  /// Replaces the content with a stage file's and, unless it loads keys only, puts the camera at
  /// the origin. False, with a message and no elements, if the file names no sprite archive.
  bool load(const Path& path, int flags);
  /// `load` for the sections of a screen pack that begin with `prefix`. The sprites come from
  /// `archive`, which may be null and stays the caller's, unless the file names its own.
  bool loadBackground(const Path& path, std::string_view prefix, const gmSpriteArchive* archive,
                      int flags);
  void clear();
  int handleLine(std::string_view line) override;

  /// The fight that takes place here, or null. It must outlive the stage's last update and draw.
  void setHost(const StageHost* host) { host_ = host; }

  /// Runs the controllers and moves the elements.
  int update(int arg) override;
  void draw(SDL_Surface* target, int layer) override;

  /// Moves the camera after the fighters, player 1 first, by the stage's [Camera] keys.
  void updateCamera(std::span<const CameraSubject> fighters) const;
  /// The ground line: the screen y of world y 0 before any scrolling.
  float getZOffset() const { return groundElement_ ? groundElement_->position.y : zOffset_; }

  const sDefMap& getDefinitions() const { return definitions_; }
  std::span<const gmStageBG> getBackgrounds() const { return backgrounds_; }
  /// The first element with this id, or null.
  const gmStageBG* findBackground(int id) const;

 private:
  enum StageLineState { STAGELINE_PLAIN, STAGELINE_ACTION, STAGELINE_CTRLDEF, STAGELINE_CTRL };

  void moveElements();
  bool isHidden(int layer) const;

  bool buildElements();
  void readCameraAndGround();
  /// The name under which the keys of an element are filed.
  std::string elementSection(int number) const;

  void beginSection(const std::string& name, std::string_view line);
  void beginAction(int number, std::string_view line);
  void beginGroup(const std::string& name);
  void beginController(const std::string& name);
  void readKeyLine(DefReadToken& tokens);
  void storeValues(const std::string& key, sDefMap::Values values);
  void loadSpriteArchive(const std::string& name);

  const StageHost* host_ = nullptr;
  sDefMap definitions_;
  CameraFollow cameraFollow_;
  float zOffset_ = kDefaultZOffset;
  const gmStageBG* groundElement_ = nullptr;

  /// Either the one that the caller lent or `ownedArchive_`.
  const gmSpriteArchive* spriteArchive_ = nullptr;
  std::shared_ptr<gmSpriteArchive> ownedArchive_;
  /// Keeps the animations' sprites when a later "spr" line replaces `ownedArchive_`.
  std::shared_ptr<gmSpriteArchive> animationArchive_;
  std::unique_ptr<gmAir> animations_;
  std::vector<gmStageBG> backgrounds_;
  std::vector<gmBGCtrlDef> controllerGroups_;

  // What carries over from line to line while a file is read.
  int loadFlags_ = kStageLoadAll;
  StageLineState handlerState_ = STAGELINE_PLAIN;
  std::string sectionPrefix_;
  std::string defSectionName_;
  std::string currentSection_;
  int backgroundCount_ = 0;
};
