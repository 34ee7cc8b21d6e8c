#pragma once

#include <span>

#include "core/def_map.h"
#include "stage/camera.h"

/// What the camera needs to know of a fighter.
struct CameraSubject {
  float x = 0;
  float y = 0;  ///< 0 on the ground, negative above it.
  int facing = 1;
  float frontWidth = 0;
  float backWidth = 0;
  bool followX = true;  ///< False while the fighter may not move the camera sideways.
  bool followY = true;  ///< False while the fighter may not move the camera vertically.
};

/// The rule by which the camera follows the fighters: a stage's [Camera] section.
class CameraFollow {
 public:
  /// Keys that `definitions` lacks take their defaults.
  explicit CameraFollow(const sDefMap& definitions = {});

  /// Moves the camera just far enough to keep the subjects in view, within the stage's bounds.
  /// The first subject is player 1.
  void move(gmCamera& camera, std::span<const CameraSubject> subjects) const;

 private:
  float followX(float cameraX, std::span<const CameraSubject> subjects) const;
  float followY(std::span<const CameraSubject> subjects) const;

  float tension_;
  float boundLeft_;
  float boundRight_;
  float boundLow_;
  float boundHigh_;
  float floorTension_;
  float verticalFollow_;
};
