#pragma once

#include <optional>

#include "chara/chara.h"
#include "graphics/screen.h"
#include "platform/numbers.h"
#include "script/guard_distance.h"
#include "stage/camera.h"

// Where a character is. Distances in x are positive in the direction that it faces.

constexpr float kHalfScreenWidth = kScreenCentreX;

inline int opFacing(const gmChara& chara) { return chara.facing; }
inline float opVelX(const gmChara& chara) { return chara.vel.x; }
inline float opVelY(const gmChara& chara) { return chara.vel.y; }
inline float opPosX(const gmChara& chara) { return chara.pos.x - getCamera().x; }
inline float opPosY(const gmChara& chara) { return chara.pos.y; }
inline float opScreenPosX(const gmChara& chara) {
  return chara.pos.x - (getCamera().x - kHalfScreenWidth);
}
inline float opScreenPosY(const gmChara& chara) {
  return chara.pos.y + chara.groundLine - getCamera().y;
}
inline bool opInGuardDist(const gmChara& chara) { return inGuardDist(&chara); }

/// Distances to the enemy are cut to whole units, though they are floats.
inline float wholeUnitsForward(const gmChara& chara, float distance) {
  return static_cast<float>(wrapMul(chara.facing, truncToInt(distance)));
}

// These widths come from the constants: neither Width nor a helper's own size changes them.

inline float frontWidthOf(const gmChara& chara) {
  const bool inAir = chara.stateType == StateType::Air;
  return chara.getConstFloat(inAir ? ConstantSlot::SizeAirFront : ConstantSlot::SizeGroundFront);
}

inline float backWidthOf(const gmChara& chara) {
  const bool inAir = chara.stateType == StateType::Air;
  return chara.getConstFloat(inAir ? ConstantSlot::SizeAirBack : ConstantSlot::SizeGroundBack);
}

inline float frontOf(const gmChara& chara) {
  return chara.pos.x + chara.forward(frontWidthOf(chara));
}

inline float backOf(const gmChara& chara) {
  return chara.pos.x - chara.forward(backWidthOf(chara));
}

inline float distanceX(const gmChara& chara, const gmChara& other) {
  return chara.forward(other.pos.x - chara.pos.x);
}

inline float distanceY(const gmChara& chara, const gmChara& other) {
  return other.pos.y - chara.pos.y;
}

inline float wholeDistanceX(const gmChara& chara, const gmChara& other) {
  return wholeUnitsForward(chara, other.pos.x - chara.pos.x);
}

/// From the character's front to the side of the other's body that is turned to it.
inline float bodyGap(const gmChara& chara, const gmChara& other) {
  const bool toTheRight = other.pos.x >= chara.pos.x;
  const bool showsBack = toTheRight == (other.facing > 0);
  const float width = showsBack ? backWidthOf(other) : frontWidthOf(other);
  const float nearSide = toTheRight ? other.pos.x - width : other.pos.x + width;
  return wholeUnitsForward(chara, nearSide - frontOf(chara));
}

/// Measures from the subject to a relative of its, and is undefined if there is none.
template <auto Measure, auto Relative>
std::optional<float> measureTo(const gmChara& chara) {
  const gmChara* other = (chara.*Relative)();
  return other ? std::optional(Measure(chara, *other)) : std::nullopt;
}

inline constexpr auto opParentDistX = measureTo<distanceX, &gmChara::getParent>;
inline constexpr auto opParentDistY = measureTo<distanceY, &gmChara::getParent>;
inline constexpr auto opRootDistX = measureTo<distanceX, &gmChara::getRootChara>;
inline constexpr auto opRootDistY = measureTo<distanceY, &gmChara::getRootChara>;
inline constexpr auto opP2DistX = measureTo<wholeDistanceX, &gmChara::getEnemy>;
inline constexpr auto opP2DistY = measureTo<distanceY, &gmChara::getEnemy>;
inline constexpr auto opP2BodyDistX = measureTo<bodyGap, &gmChara::getEnemy>;
inline constexpr auto opP2BodyDistY = opP2DistY;

inline int opFrontEdgeBodyDist(const gmChara& chara) {
  const float screenEdge = getCamera().x + chara.forward(kHalfScreenWidth);
  return truncToInt(chara.forward(screenEdge - frontOf(chara)));
}

inline int opBackEdgeBodyDist(const gmChara& chara) {
  const float screenEdge = getCamera().x - chara.forward(kHalfScreenWidth);
  return truncToInt(chara.forward(backOf(chara) - screenEdge));
}

// The forms without "Body" measure from the body too; that is deliberate.
inline constexpr auto opFrontEdgeDist = opFrontEdgeBodyDist;
inline constexpr auto opBackEdgeDist = opBackEdgeBodyDist;
