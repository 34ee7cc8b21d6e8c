#include "stage/camera_follow.h"

#include <algorithm>
#include <optional>

#include "graphics/screen.h"

namespace {

struct Extent {
  float left;
  float right;
};

Extent extentOf(const CameraSubject& subject) {
  if (subject.facing > 0) return {subject.x - subject.backWidth, subject.x + subject.frontWidth};
  return {subject.x - subject.frontWidth, subject.x + subject.backWidth};
}

// The edges start crossed, far outside any ordinary stage. Player 1's extent replaces them and
// player 2's only widens them, so while player 1 does not count, the left edge is never right of
// 10000 and the right edge never left of -10000, wherever player 2 stands.
constexpr Extent kStartingEdges{10000, -10000};

/// The outer edges of the subjects that may move the camera sideways, player 1 first.
std::optional<Extent> outerEdges(std::span<const CameraSubject> subjects) {
  Extent edges = kStartingEdges;
  bool following = false;
  for (size_t index = 0; index < subjects.size(); ++index) {
    if (!subjects[index].followX) continue;
    const Extent own = extentOf(subjects[index]);
    edges =
        index == 0 ? own : Extent{std::min(edges.left, own.left), std::max(edges.right, own.right)};
    following = true;
  }
  if (!following) return std::nullopt;
  return edges;
}

/// The place nearest to `cameraX` that keeps both edges `tension` inside the screen; their middle
/// if they are too far apart for that.
float bringIntoView(float cameraX, Extent edges, float tension) {
  const float low = cameraX - kScreenCentreX + tension;
  const float high = cameraX + kScreenCentreX - tension;
  if (edges.left <= low && edges.right >= high) return (edges.left + edges.right) / 2;
  if (edges.left < low) return cameraX - (low - edges.left);
  if (edges.right > high) return cameraX + (edges.right - high);
  return cameraX;
}

float wholeNumber(const sDefMap& definitions, std::string_view key, int fallback) {
  return static_cast<float>(definitions.getDefInt("Camera", key, 0, fallback));
}

}  // namespace

CameraFollow::CameraFollow(const sDefMap& definitions)
    : tension_(wholeNumber(definitions, "tension", 50)),
      boundLeft_(wholeNumber(definitions, "boundleft", -200)),
      boundRight_(wholeNumber(definitions, "boundright", 200)),
      boundLow_(wholeNumber(definitions, "boundlow", 0)),
      boundHigh_(wholeNumber(definitions, "boundhigh", -25)),
      floorTension_(wholeNumber(definitions, "floortension", 50)),
      verticalFollow_(definitions.getDefFloat("Camera", "verticalfollow", 0, 0.2f)) {}

void CameraFollow::move(gmCamera& camera, std::span<const CameraSubject> subjects) const {
  camera.setPos(followX(camera.x, subjects), followY(subjects));
}

float CameraFollow::followX(float cameraX, std::span<const CameraSubject> subjects) const {
  if (const auto edges = outerEdges(subjects)) cameraX = bringIntoView(cameraX, *edges, tension_);
  // The left bound wins where the two cross, and catches a position that is not a number.
  return std::max(boundLeft_, std::min(cameraX, boundRight_));
}

float CameraFollow::followY(std::span<const CameraSubject> subjects) const {
  float top = std::min(0.0f, boundLow_);
  for (const CameraSubject& subject : subjects) {
    if (subject.followY) top = std::min(top, subject.y);
  }
  if (top >= -floorTension_) return 0;
  return std::max(boundHigh_, (top + floorTension_) * verticalFollow_);
}
