/*
 * Ties a character's constants to numbered slots. One list of names and keywords is expanded
 * twice, into the ConstantSlot enum and into its keyword array, so a slot's number is also the
 * position of its keyword. kConstantKeys then maps a line of the constants file to a first slot, a
 * value count and a type, which lets one line fill neighbouring slots. Together its 46 keys cover
 * each of the 58 slots exactly once, in slot order, so a change to the list must keep the two
 * slots of a two-value key side by side.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "scriptimage/keyword_list.h"

// clang-format off
#define VX_CONSTANT_SLOTS(ENTRY)                            \
  ENTRY(DataAirJuggle, "DATA.AIRJUGGLE")                    \
  ENTRY(DataAttack, "DATA.ATTACK")                          \
  ENTRY(DataDefence, "DATA.DEFENCE")                        \
  ENTRY(DataFallDefenceMul, "DATA.FALL.DEFENCE_MUL")        \
  ENTRY(DataFloatPersistIndex, "DATA.FLOATPERSISTINDEX")    \
  ENTRY(DataGuardSparkNo, "DATA.GUARD.SPARKNO")             \
  ENTRY(DataGuardSparkNoRes, "DATA.GUARD.SPARKNO.RES")      \
  ENTRY(DataIntPersistIndex, "DATA.INTPERSISTINDEX")        \
  ENTRY(DataKOEcho, "DATA.KO.ECHO")                         \
  ENTRY(DataLieDownTime, "DATA.LIEDOWN.TIME")               \
  ENTRY(DataLife, "DATA.LIFE")                              \
  ENTRY(DataPower, "DATA.POWER")                            \
  ENTRY(DataSparkNo, "DATA.SPARKNO")                        \
  ENTRY(DataSparkNoRes, "DATA.SPARKNO.RES")                 \
  ENTRY(DataVolume, "DATA.VOLUME")                          \
  ENTRY(SizeAirBack, "SIZE.AIR.BACK")                       \
  ENTRY(SizeAirFront, "SIZE.AIR.FRONT")                     \
  ENTRY(SizeAttackDist, "SIZE.ATTACK.DIST")                 \
  ENTRY(SizeAttackWidthBack, "SIZE.ATTACK.WIDTH.BACK")      \
  ENTRY(SizeAttackWidthFront, "SIZE.ATTACK.WIDTH.FRONT")    \
  ENTRY(SizeDrawOffsetX, "SIZE.DRAW.OFFSET.X")              \
  ENTRY(SizeDrawOffsetY, "SIZE.DRAW.OFFSET.Y")              \
  ENTRY(SizeGroundBack, "SIZE.GROUND.BACK")                 \
  ENTRY(SizeGroundFront, "SIZE.GROUND.FRONT")               \
  ENTRY(SizeHeadPosX, "SIZE.HEAD.POS.X")                    \
  ENTRY(SizeHeadPosY, "SIZE.HEAD.POS.Y")                    \
  ENTRY(SizeHeight, "SIZE.HEIGHT")                          \
  ENTRY(SizeMidPosX, "SIZE.MID.POS.X")                      \
  ENTRY(SizeMidPosY, "SIZE.MID.POS.Y")                      \
  ENTRY(SizeProjAttackDist, "SIZE.PROJ.ATTACK.DIST")        \
  ENTRY(SizeProjDoScale, "SIZE.PROJ.DOSCALE")               \
  ENTRY(SizeShadowOffset, "SIZE.SHADOWOFFSET")              \
  ENTRY(SizeXScale, "SIZE.XSCALE")                          \
  ENTRY(SizeYScale, "SIZE.YSCALE")                          \
  ENTRY(SizeZWidth, "SIZE.Z.WIDTH")                         \
  ENTRY(VelocityAirJumpBackX, "VELOCITY.AIRJUMP.BACK.X")    \
  ENTRY(VelocityAirJumpFwdX, "VELOCITY.AIRJUMP.FWD.X")      \
  ENTRY(VelocityAirJumpNeuX, "VELOCITY.AIRJUMP.NEU.X")      \
  ENTRY(VelocityAirJumpY, "VELOCITY.AIRJUMP.Y")             \
  ENTRY(VelocityJumpBackX, "VELOCITY.JUMP.BACK.X")          \
  ENTRY(VelocityJumpFwdX, "VELOCITY.JUMP.FWD.X")            \
  ENTRY(VelocityJumpNeuX, "VELOCITY.JUMP.NEU.X")            \
  ENTRY(VelocityJumpY, "VELOCITY.JUMP.Y")                   \
  ENTRY(VelocityRunBackX, "VELOCITY.RUN.BACK.X")            \
  ENTRY(VelocityRunBackY, "VELOCITY.RUN.BACK.Y")            \
  ENTRY(VelocityRunFwdX, "VELOCITY.RUN.FWD.X")              \
  ENTRY(VelocityRunFwdY, "VELOCITY.RUN.FWD.Y")              \
  ENTRY(VelocityRunJumpBackX, "VELOCITY.RUNJUMP.BACK.X")    \
  ENTRY(VelocityRunJumpBackY, "VELOCITY.RUNJUMP.BACK.Y")    \
  ENTRY(VelocityRunJumpFwdX, "VELOCITY.RUNJUMP.FWD.X")      \
  ENTRY(VelocityRunJumpFwdY, "VELOCITY.RUNJUMP.FWD.Y")      \
  ENTRY(VelocityWalkBackX, "VELOCITY.WALK.BACK.X")          \
  ENTRY(VelocityWalkFwdX, "VELOCITY.WALK.FWD.X")            \
  ENTRY(MovementAirJumpHeight, "MOVEMENT.AIRJUMP.HEIGHT")   \
  ENTRY(MovementAirJumpNum, "MOVEMENT.AIRJUMP.NUM")         \
  ENTRY(MovementCrouchFriction, "MOVEMENT.CROUCH.FRICTION") \
  ENTRY(MovementStandFriction, "MOVEMENT.STAND.FRICTION")   \
  ENTRY(MovementYAccel, "MOVEMENT.YACCEL")
// clang-format on

/// One value of a character's constants; `Const(name)` pushes this number before its opcode.
enum class ConstantSlot : int32_t { VX_CONSTANT_SLOTS(VX_LIST_ENUMERATOR) };

/// Indexed by slot.
inline constexpr std::array kConstantSlotKeywords = {VX_CONSTANT_SLOTS(VX_LIST_KEYWORD)};
// Follows the list by itself: with its 58 entries DataAirJuggle is slot 0 and MovementYAccel, the
// last, is slot 57. Since compiled code carries slot numbers, inserting an entry anywhere but at
// the end shifts the meaning of later numbers in images already stored. This is no bound for the
// key word of a constant record, which indexes the 46 entries of kConstantKeys.
constexpr size_t kConstantSlotCount = kConstantSlotKeywords.size();

// One type covers all values of a key, so a line cannot mix the two. The section does not decide
// it: XSCALE and YSCALE are Float among size keys that are otherwise Int, and AIRJUMP.HEIGHT and
// AIRJUMP.NUM are Int while the other movement keys are Float.
enum class ConstantType { Int, Float };

/// A line of the constants file. Its values fill consecutive slots.
struct ConstantKey {
  // Written without the section that starts a slot's keyword: "ATTACK.DIST" here,
  // "SIZE.ATTACK.DIST" there. The rest can differ as well, as "FALL.DEFENCE_UP" fills the slot
  // called "DATA.FALL.DEFENCE_MUL", so neither keyword can be derived from the other. No two keys
  // share a keyword, even with the section left out.
  std::string_view keyword;
  // Value i of the line belongs to slot firstSlot + i. HEAD.POS starts at slot 24, so its values
  // take 24 and 25. The second slot is found by position alone and its name need not resemble the
  // key: AIRJUMP.NEU starts at VelocityAirJumpNeuX, slot 37, and its second value goes to
  // VelocityAirJumpY, slot 38.
  ConstantSlot firstSlot;
  // 1 or 2 in this table. Nothing here checks it against the slot list, and a count too high would
  // reach into the next key's slots: SPARKNO starts at slot 12, so a count of 3 would take in slot
  // 14, which is DataVolume. For YACCEL, at slot 57, even a count of 2 would pass the end.
  int valueCount;
  // The slot list carries no types, so this is where a slot's type is stated: slots 20 and 21 are
  // Int because DRAW.OFFSET covers both.
  ConstantType type;
};

/// Indexed by the key word of a constant record, so stored images depend on this order.
inline constexpr auto kConstantKeys = std::to_array<ConstantKey>({
    {"AIRJUGGLE", ConstantSlot::DataAirJuggle, 1, ConstantType::Int},
    {"ATTACK", ConstantSlot::DataAttack, 1, ConstantType::Int},
    {"DEFENCE", ConstantSlot::DataDefence, 1, ConstantType::Int},
    {"FALL.DEFENCE_UP", ConstantSlot::DataFallDefenceMul, 1, ConstantType::Float},
    {"FLOATPERSISTINDEX", ConstantSlot::DataFloatPersistIndex, 1, ConstantType::Int},
    {"GUARD.SPARKNO", ConstantSlot::DataGuardSparkNo, 2, ConstantType::Int},
    {"INTPERSISTINDEX", ConstantSlot::DataIntPersistIndex, 1, ConstantType::Int},
    {"KO.ECHO", ConstantSlot::DataKOEcho, 1, ConstantType::Int},
    {"LIEDOWN.TIME", ConstantSlot::DataLieDownTime, 1, ConstantType::Int},
    {"LIFE", ConstantSlot::DataLife, 1, ConstantType::Int},
    {"POWER", ConstantSlot::DataPower, 1, ConstantType::Int},
    {"SPARKNO", ConstantSlot::DataSparkNo, 2, ConstantType::Int},
    {"VOLUME", ConstantSlot::DataVolume, 1, ConstantType::Int},
    {"AIR.BACK", ConstantSlot::SizeAirBack, 1, ConstantType::Int},
    {"AIR.FRONT", ConstantSlot::SizeAirFront, 1, ConstantType::Int},
    {"ATTACK.DIST", ConstantSlot::SizeAttackDist, 1, ConstantType::Int},
    {"ATTACK.WIDTH", ConstantSlot::SizeAttackWidthBack, 2, ConstantType::Int},
    {"DRAW.OFFSET", ConstantSlot::SizeDrawOffsetX, 2, ConstantType::Int},
    {"GROUND.BACK", ConstantSlot::SizeGroundBack, 1, ConstantType::Int},
    {"GROUND.FRONT", ConstantSlot::SizeGroundFront, 1, ConstantType::Int},
    {"HEAD.POS", ConstantSlot::SizeHeadPosX, 2, ConstantType::Int},
    {"HEIGHT", ConstantSlot::SizeHeight, 1, ConstantType::Int},
    {"MID.POS", ConstantSlot::SizeMidPosX, 2, ConstantType::Int},
    {"PROJ.ATTACK.DIST", ConstantSlot::SizeProjAttackDist, 1, ConstantType::Int},
    {"PROJ.DOSCALE", ConstantSlot::SizeProjDoScale, 1, ConstantType::Int},
    {"SHADOWOFFSET", ConstantSlot::SizeShadowOffset, 1, ConstantType::Int},
    {"XSCALE", ConstantSlot::SizeXScale, 1, ConstantType::Float},
    {"YSCALE", ConstantSlot::SizeYScale, 1, ConstantType::Float},
    {"Z.WIDTH", ConstantSlot::SizeZWidth, 1, ConstantType::Int},
    {"AIRJUMP.BACK", ConstantSlot::VelocityAirJumpBackX, 1, ConstantType::Float},
    {"AIRJUMP.FWD", ConstantSlot::VelocityAirJumpFwdX, 1, ConstantType::Float},
    {"AIRJUMP.NEU", ConstantSlot::VelocityAirJumpNeuX, 2, ConstantType::Float},
    {"JUMP.BACK", ConstantSlot::VelocityJumpBackX, 1, ConstantType::Float},
    {"JUMP.FWD", ConstantSlot::VelocityJumpFwdX, 1, ConstantType::Float},
    {"JUMP.NEU", ConstantSlot::VelocityJumpNeuX, 2, ConstantType::Float},
    {"RUN.BACK", ConstantSlot::VelocityRunBackX, 2, ConstantType::Float},
    {"RUN.FWD", ConstantSlot::VelocityRunFwdX, 2, ConstantType::Float},
    {"RUNJUMP.BACK", ConstantSlot::VelocityRunJumpBackX, 2, ConstantType::Float},
    {"RUNJUMP.FWD", ConstantSlot::VelocityRunJumpFwdX, 2, ConstantType::Float},
    {"WALK.BACK", ConstantSlot::VelocityWalkBackX, 1, ConstantType::Float},
    {"WALK.FWD", ConstantSlot::VelocityWalkFwdX, 1, ConstantType::Float},
    {"AIRJUMP.HEIGHT", ConstantSlot::MovementAirJumpHeight, 1, ConstantType::Int},
    {"AIRJUMP.NUM", ConstantSlot::MovementAirJumpNum, 1, ConstantType::Int},
    {"CROUCH.FRICTION", ConstantSlot::MovementCrouchFriction, 1, ConstantType::Float},
    {"STAND.FRICTION", ConstantSlot::MovementStandFriction, 1, ConstantType::Float},
    {"YACCEL", ConstantSlot::MovementYAccel, 1, ConstantType::Float},
});
