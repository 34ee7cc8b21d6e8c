/*
 * Gives every state controller its number in a script image and its keyword. One list is expanded
 * into the Controller enum and into the keyword array, so both keep the same order, and indexOf
 * turns an id back into a position in that array. The state table reads these ids from the image
 * as plain words, and the script runner picks a handler by the low byte of the id. Inserting,
 * removing or reordering entries therefore changes what stored images mean, while an entry added
 * at the end leaves the existing ids alone.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "scriptimage/image_format.h"
#include "scriptimage/keyword_list.h"

/// The state controllers. The engine's handler of each is `ctrl##Name`.
// clang-format off
#define VX_CONTROLLERS(ENTRY)                     \
  ENTRY(AfterImage, "AFTERIMAGE")                 \
  ENTRY(AfterImageTime, "AFTERIMAGETIME")         \
  ENTRY(AllPalFX, "ALLPALFX")                     \
  ENTRY(AngleAdd, "ANGLEADD")                     \
  ENTRY(AngleDraw, "ANGLEDRAW")                   \
  ENTRY(AngleMul, "ANGLEMUL")                     \
  ENTRY(AngleSet, "ANGLESET")                     \
  ENTRY(AppendToClipboard, "APPENDTOCLIPBOARD")   \
  ENTRY(AssertSpecial, "ASSERTSPECIAL")           \
  ENTRY(AttackDist, "ATTACKDIST")                 \
  ENTRY(AttackMulSet, "ATTACKMULSET")             \
  ENTRY(BGPalFX, "BGPALFX")                       \
  ENTRY(BindToParent, "BINDTOPARENT")             \
  ENTRY(BindToRoot, "BINDTOROOT")                 \
  ENTRY(BindToTarget, "BINDTOTARGET")             \
  ENTRY(ChangeAnim, "CHANGEANIM")                 \
  ENTRY(ChangeAnim2, "CHANGEANIM2")               \
  ENTRY(ChangeState, "CHANGESTATE")               \
  ENTRY(ClearClipboard, "CLEARCLIPBOARD")         \
  ENTRY(CtrlSet, "CTRLSET")                       \
  ENTRY(DefenceMulSet, "DEFENCEMULSET")           \
  ENTRY(DestroySelf, "DESTROYSELF")               \
  ENTRY(DisplayToClipboard, "DISPLAYTOCLIPBOARD") \
  ENTRY(EnvColor, "ENVCOLOR")                     \
  ENTRY(EnvShake, "ENVSHAKE")                     \
  ENTRY(Explod, "EXPLOD")                         \
  ENTRY(ExplodBindTime, "EXPLODBINDTIME")         \
  ENTRY(ForceFeedback, "FORCEFEEDBACK")           \
  ENTRY(FallEnvShake, "FALLENVSHAKE")             \
  ENTRY(GameMakeAnim, "GAMEMAKEANIM")             \
  ENTRY(Gravity, "GRAVITY")                       \
  ENTRY(Helper, "HELPER")                         \
  ENTRY(HitAdd, "HITADD")                         \
  ENTRY(HitBy, "HITBY")                           \
  ENTRY(HitDef, "HITDEF")                         \
  ENTRY(HitFallDamage, "HITFALLDAMAGE")           \
  ENTRY(HitFallSet, "HITFALLSET")                 \
  ENTRY(HitFallVel, "HITFALLVEL")                 \
  ENTRY(HitOverride, "HITOVERRIDE")               \
  ENTRY(HitVelSet, "HITVELSET")                   \
  ENTRY(LifeAdd, "LIFEADD")                       \
  ENTRY(LifeSet, "LIFESET")                       \
  ENTRY(MakeDust, "MAKEDUST")                     \
  ENTRY(ModifyExplod, "MODIFYEXPLOD")             \
  ENTRY(MoveHitReset, "MOVEHITRESET")             \
  ENTRY(NotHitBy, "NOTHITBY")                     \
  ENTRY(Null, "NULL")                             \
  ENTRY(Offset, "OFFSET")                         \
  ENTRY(PalFX, "PALFX")                           \
  ENTRY(ParentVarAdd, "PARENTVARADD")             \
  ENTRY(ParentVarSet, "PARENTVARSET")             \
  ENTRY(Pause, "PAUSE")                           \
  ENTRY(PlayerPush, "PLAYERPUSH")                 \
  ENTRY(PlaySnd, "PLAYSND")                       \
  ENTRY(PosAdd, "POSADD")                         \
  ENTRY(PosFreeze, "POSFREEZE")                   \
  ENTRY(PosSet, "POSSET")                         \
  ENTRY(PowerAdd, "POWERADD")                     \
  ENTRY(PowerSet, "POWERSET")                     \
  ENTRY(Projectile, "PROJECTILE")                 \
  ENTRY(RemoveExplod, "REMOVEEXPLOD")             \
  ENTRY(ReversalDef, "REVERSALDEF")               \
  ENTRY(ScreenBound, "SCREENBOUND")               \
  ENTRY(SelfState, "SELFSTATE")                   \
  ENTRY(SprPriority, "SPRPRIORITY")               \
  ENTRY(StateTypeSet, "STATETYPESET")             \
  ENTRY(SndPan, "SNDPAN")                         \
  ENTRY(StopSnd, "STOPSND")                       \
  ENTRY(SuperPause, "SUPERPAUSE")                 \
  ENTRY(TargetBind, "TARGETBIND")                 \
  ENTRY(TargetDrop, "TARGETDROP")                 \
  ENTRY(TargetFacing, "TARGETFACING")             \
  ENTRY(TargetLifeAdd, "TARGETLIFEADD")           \
  ENTRY(TargetPowerAdd, "TARGETPOWERADD")         \
  ENTRY(TargetState, "TARGETSTATE")               \
  ENTRY(TargetVelAdd, "TARGETVELADD")             \
  ENTRY(TargetVelSet, "TARGETVELSET")             \
  ENTRY(Trans, "TRANS")                           \
  ENTRY(Turn, "TURN")                             \
  ENTRY(VarAdd, "VARADD")                         \
  ENTRY(VarRandom, "VARRANDOM")                   \
  ENTRY(VarRangeSet, "VARRANGESET")               \
  ENTRY(VarSet, "VARSET")                         \
  ENTRY(VelAdd, "VELADD")                         \
  ENTRY(VelMul, "VELMUL")                         \
  ENTRY(VelSet, "VELSET")                         \
  ENTRY(Width, "WIDTH")
// clang-format on

/// The word that opens a controller record.
enum class Controller : uint16_t {
  // Not a controller. It exists so that the first listed entry, which has no value of its own,
  // becomes exactly vxID_CONTROLLER: AfterImage gets that id, AfterImageTime the next, and Width,
  // the last of 87, gets vxID_CONTROLLER + 86. The list can then be expanded without treating its
  // first entry specially. Do not pass this value to indexOf: the subtraction would give -1, which
  // wraps to the largest size_t and lies far outside the keyword array.
  BeforeFirst = vxID_CONTROLLER - 1,
  VX_CONTROLLERS(VX_LIST_ENUMERATOR)
};

/// Entry i is the keyword of id vxID_CONTROLLER + i.
inline constexpr std::array kControllerKeywords = {VX_CONTROLLERS(VX_LIST_KEYWORD)};
// Grows with the list, now 87. An id is a listed controller exactly when its indexOf is below this
// count; ids under vxID_CONTROLLER wrap to huge values and fail the same test, so one comparison
// covers both ends. The runner keeps only eight bits of an id, so more than 256 controllers could
// not have separate handlers. The keywords are only roughly alphabetical, with FORCEFEEDBACK
// before FALLENVSHAKE and STATETYPESET before SNDPAN, so a binary search over them would miss
// entries.
constexpr size_t kControllerCount = kControllerKeywords.size();

/// The position in the keyword list.
constexpr size_t indexOf(Controller id) { return static_cast<size_t>(id) - vxID_CONTROLLER; }
