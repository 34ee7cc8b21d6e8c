/*
 * Numbers the trigger words of the script language and keeps their keywords in the same order, so
 * that a keyword's position leads to its id and back. The ids start at vxID_TRIGGER: Abs is 256,
 * Alive is 258 and Physics, the last, is 372. They cannot be turned into opcodes by arithmetic,
 * since Abs is at position 0 here but is opcode 46. One word can also have several opcodes, as
 * HitVel has HITVEL_X and HITVEL_Y, while E and Pi have no opcode of that name. A new trigger
 * therefore needs its mapping considered separately from its entry in this list.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "scriptimage/image_format.h"
#include "scriptimage/keyword_list.h"

// clang-format off
#define VX_TRIGGERS(ENTRY)                      \
  ENTRY(Abs, "ABS")                             \
  ENTRY(Acos, "ACOS")                           \
  ENTRY(Alive, "ALIVE")                         \
  ENTRY(Anim, "ANIM")                           \
  ENTRY(AnimElem, "ANIMELEM")                   \
  ENTRY(AnimElemNo, "ANIMELEMNO")               \
  ENTRY(AnimElemTime, "ANIMELEMTIME")           \
  ENTRY(AnimExist, "ANIMEXIST")                 \
  ENTRY(AnimTime, "ANIMTIME")                   \
  ENTRY(Asin, "ASIN")                           \
  ENTRY(Atan, "ATAN")                           \
  ENTRY(AuthorName, "AUTHORNAME")               \
  ENTRY(BackEdgeBodyDist, "BACKEDGEBODYDIST")   \
  ENTRY(BackEdgeDist, "BACKEDGEDIST")           \
  ENTRY(CanRecover, "CANRECOVER")               \
  ENTRY(Ceil, "CEIL")                           \
  ENTRY(Command, "COMMAND")                     \
  ENTRY(Const, "CONST")                         \
  ENTRY(Cos, "COS")                             \
  ENTRY(Ctrl, "CTRL")                           \
  ENTRY(DrawGame, "DRAWGAME")                   \
  ENTRY(E, "E")                                 \
  ENTRY(Exp, "EXP")                             \
  ENTRY(Facing, "FACING")                       \
  ENTRY(Floor, "FLOOR")                         \
  ENTRY(FrontEdgeBodyDist, "FRONTEDGEBODYDIST") \
  ENTRY(FrontEdgeDist, "FRONTEDGEDIST")         \
  ENTRY(FVar, "FVAR")                           \
  ENTRY(GameTime, "GAMETIME")                   \
  ENTRY(GetHitVar, "GETHITVAR")                 \
  ENTRY(HitCount, "HITCOUNT")                   \
  ENTRY(HitDefAttr, "HITDEFATTR")               \
  ENTRY(HitFall, "HITFALL")                     \
  ENTRY(HitOver, "HITOVER")                     \
  ENTRY(HitPauseTime, "HITPAUSETIME")           \
  ENTRY(HitShakeOver, "HITSHAKEOVER")           \
  ENTRY(HitVel, "HITVEL")                       \
  ENTRY(Id, "ID")                               \
  ENTRY(IfElse, "IFELSE")                       \
  ENTRY(InGuardDist, "INGUARDDIST")             \
  ENTRY(IsHelper, "ISHELPER")                   \
  ENTRY(IsHomeTeam, "ISHOMETEAM")               \
  ENTRY(Life, "LIFE")                           \
  ENTRY(LifeMax, "LIFEMAX")                     \
  ENTRY(Log, "LOG")                             \
  ENTRY(Ln, "LN")                               \
  ENTRY(Lose, "LOSE")                           \
  ENTRY(LoseKO, "LOSEKO")                       \
  ENTRY(LoseTime, "LOSETIME")                   \
  ENTRY(MatchNo, "MATCHNO")                     \
  ENTRY(MatchOver, "MATCHOVER")                 \
  ENTRY(MoveContact, "MOVECONTACT")             \
  ENTRY(MoveGuarded, "MOVEGUARDED")             \
  ENTRY(MoveHit, "MOVEHIT")                     \
  ENTRY(MoveType, "MOVETYPE")                   \
  ENTRY(MoveReversed, "MOVEREVERSED")           \
  ENTRY(Name, "NAME")                           \
  ENTRY(NumEnemy, "NUMENEMY")                   \
  ENTRY(NumExplod, "NUMEXPLOD")                 \
  ENTRY(NumHelper, "NUMHELPER")                 \
  ENTRY(NumPartner, "NUMPARTNER")               \
  ENTRY(NumProj, "NUMPROJ")                     \
  ENTRY(NumProjId, "NUMPROJID")                 \
  ENTRY(NumTarget, "NUMTARGET")                 \
  ENTRY(P1Name, "P1NAME")                       \
  ENTRY(P2BodyDist, "P2BODYDIST")               \
  ENTRY(P2Dist, "P2DIST")                       \
  ENTRY(P2Life, "P2LIFE")                       \
  ENTRY(P2MoveType, "P2MOVETYPE")               \
  ENTRY(P2Name, "P2NAME")                       \
  ENTRY(P2StateNo, "P2STATENO")                 \
  ENTRY(P2StateType, "P2STATETYPE")             \
  ENTRY(P3Name, "P3NAME")                       \
  ENTRY(P4Name, "P4NAME")                       \
  ENTRY(PalNo, "PALNO")                         \
  ENTRY(ParentDist, "PARENTDIST")               \
  ENTRY(Pi, "PI")                               \
  ENTRY(Pos, "POS")                             \
  ENTRY(Power, "POWER")                         \
  ENTRY(PowerMax, "POWERMAX")                   \
  ENTRY(PlayerIdExist, "PLAYERIDEXIST")         \
  ENTRY(PrevStateNo, "PREVSTATENO")             \
  ENTRY(ProjCancelTime, "PROJCANCELTIME")       \
  ENTRY(ProjContact, "PROJCONTACT")             \
  ENTRY(ProjContactTime, "PROJCONTACTTIME")     \
  ENTRY(ProjGuarded, "PROJGUARDED")             \
  ENTRY(ProjGuardedTime, "PROJGUARDEDTIME")     \
  ENTRY(ProjHit, "PROJHIT")                     \
  ENTRY(ProjHitTime, "PROJHITTIME")             \
  ENTRY(Random, "RANDOM")                       \
  ENTRY(RootDist, "ROOTDIST")                   \
  ENTRY(RoundNo, "ROUNDNO")                     \
  ENTRY(RoundsExisted, "ROUNDSEXISTED")         \
  ENTRY(RoundState, "ROUNDSTATE")               \
  ENTRY(ScreenPos, "SCREENPOS")                 \
  ENTRY(SelfAnimExist, "SELFANIMEXIST")         \
  ENTRY(Sin, "SIN")                             \
  ENTRY(StateNo, "STATENO")                     \
  ENTRY(StateTime, "STATETIME")                 \
  ENTRY(StateType, "STATETYPE")                 \
  ENTRY(SysFVar, "SYSFVAR")                     \
  ENTRY(SysVar, "SYSVAR")                       \
  ENTRY(Tan, "TAN")                             \
  ENTRY(TeamMode, "TEAMMODE")                   \
  ENTRY(TeamSide, "TEAMSIDE")                   \
  ENTRY(TicksPerSecond, "TICKSPERSECOND")       \
  ENTRY(Time, "TIME")                           \
  ENTRY(TimeMod, "TIMEMOD")                     \
  ENTRY(UniqHitCount, "UNIQHITCOUNT")           \
  ENTRY(Var, "VAR")                             \
  ENTRY(Vel, "VEL")                             \
  ENTRY(Win, "WIN")                             \
  ENTRY(WinKO, "WINKO")                         \
  ENTRY(WinTime, "WINTIME")                     \
  ENTRY(WinPerfect, "WINPERFECT")               \
  ENTRY(AssertSpecial, "ASSERTSPECIAL")         \
  ENTRY(Physics, "PHYSICS")
// clang-format on

/// A word that names a trigger. These ids show in the compiler's log but never in an image, where
/// a trigger is one of the opcodes.
enum class Trigger : uint16_t { BeforeFirst = vxID_TRIGGER - 1, VX_TRIGGERS(VX_LIST_ENUMERATOR) };

/// Entry i is the keyword of id vxID_TRIGGER + i.
inline constexpr std::array kTriggerKeywords = {VX_TRIGGERS(VX_LIST_KEYWORD)};
// The list has 117 entries, so a valid id lies between 256 and 372, and indexOf gives 0 to 116 for
// it. Comparing that index with this count covers both ends: BeforeFirst is 255, and subtracting
// 256 in size_t wraps to the largest value, which is out of range as well. The controller ids
// begin at 512, so the list can hold up to 256 entries before its ids run into theirs.
constexpr size_t kTriggerCount = kTriggerKeywords.size();

/// The position in the keyword list.
constexpr size_t indexOf(Trigger id) { return static_cast<size_t>(id) - vxID_TRIGGER; }
