/*
 * Expands one list twice, into opcode numbers and into a table of trace names and operand sizes,
 * so that an opcode is also the index of its own entry. An instruction is its opcode word followed
 * by the number of operand words that the table gives. Code that walks a program reads the opcode,
 * checks it against the count, looks up the size and steps over the operands to the next opcode.
 * Most opcodes have no operand words and find their arguments elsewhere. Where a trigger carries
 * its own operator, Comparison gives the numbering of that operand word.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// The instruction set of the expression machine, as ENTRY(NAME, Name, operand words). NAME makes
/// the enumerator and the trace name, Name is for naming handlers, and the operand words follow
/// the opcode in the code. Stored images depend on this order: append only.
// clang-format off
#define VX_OPCODES(ENTRY)                        \
  ENTRY(ADD, Add, 0)                             \
  ENTRY(SUB, Sub, 0)                             \
  ENTRY(MUL, Mul, 0)                             \
  ENTRY(DIV, Div, 0)                             \
  ENTRY(MOD, Mod, 0)                             \
  ENTRY(POW, Pow, 0)                             \
  ENTRY(LNOT, LogicalNot, 0)                     \
  ENTRY(ANOT, BitNot, 0)                         \
  ENTRY(MINUS, Minus, 0)                         \
  ENTRY(EQ, Eq, 0)                               \
  ENTRY(NOTEQ, NotEq, 0)                         \
  ENTRY(LT, Lt, 0)                               \
  ENTRY(GT, Gt, 0)                               \
  ENTRY(LTEQ, LtEq, 0)                           \
  ENTRY(GTEQ, GtEq, 0)                           \
  ENTRY(LAND, LogicalAnd, 0)                     \
  ENTRY(LOR, LogicalOr, 0)                       \
  ENTRY(LXOR, LogicalXor, 0)                     \
  ENTRY(AAND, BitAnd, 0)                         \
  ENTRY(AOR, BitOr, 0)                           \
  ENTRY(AXOR, BitXor, 0)                         \
  ENTRY(EQ_OO, EqOpenOpen, 0)                    \
  ENTRY(EQ_OC, EqOpenClosed, 0)                  \
  ENTRY(EQ_CO, EqClosedOpen, 0)                  \
  ENTRY(EQ_CC, EqClosedClosed, 0)                \
  ENTRY(NOTEQ_OO, NotEqOpenOpen, 0)              \
  ENTRY(NOTEQ_OC, NotEqOpenClosed, 0)            \
  ENTRY(NOTEQ_CO, NotEqClosedOpen, 0)            \
  ENTRY(NOTEQ_CC, NotEqClosedClosed, 0)          \
  ENTRY(VAR_ASSIGN, VarAssign, 0)                \
  ENTRY(FVAR_ASSIGN, FVarAssign, 0)              \
  ENTRY(PUSH_INT16, PushInt16, 1)                \
  ENTRY(PUSH_INT32, PushInt32, 2)                \
  ENTRY(PUSH_FLOAT, PushFloat, 2)                \
  ENTRY(REDIR_PARENT, RedirParent, 0)            \
  ENTRY(REDIR_ROOT, RedirRoot, 0)                \
  ENTRY(REDIR_PARTNER, RedirPartner, 0)          \
  ENTRY(REDIR_HELPER, RedirHelper, 0)            \
  ENTRY(REDIR_TARGET, RedirTarget, 0)            \
  ENTRY(REDIR_ENEMY, RedirEnemy, 0)              \
  ENTRY(REDIR_ENEMYNEAR, RedirEnemyNear, 0)      \
  ENTRY(REDIR_HELPER_ID, RedirHelperId, 0)       \
  ENTRY(REDIR_TARGET_ID, RedirTargetId, 0)       \
  ENTRY(REDIR_ENEMY_ID, RedirEnemyId, 0)         \
  ENTRY(REDIR_ENEMYNEAR_ID, RedirEnemyNearId, 0) \
  ENTRY(REDIR_PLAYERID, RedirPlayerId, 0)        \
  ENTRY(ABS, Abs, 0)                             \
  ENTRY(ACOS, Acos, 0)                           \
  ENTRY(ALIVE, Alive, 0)                         \
  ENTRY(ANIM, Anim, 0)                           \
  ENTRY(ANIMELEM, AnimElem, 0)                   \
  ENTRY(ANIMELEM_2OP, AnimElem2Op, 1)            \
  ENTRY(ANIMELEMNO, AnimElemNo, 0)               \
  ENTRY(ANIMELEMTIME, AnimElemTime, 0)           \
  ENTRY(ANIMEXIST, AnimExist, 0)                 \
  ENTRY(ANIMTIME, AnimTime, 0)                   \
  ENTRY(ASIN, Asin, 0)                           \
  ENTRY(ATAN, Atan, 0)                           \
  ENTRY(AUTHORNAME, AuthorName, 1)               \
  ENTRY(AUTHORNAME_NOTEQ, AuthorNameNotEq, 1)    \
  ENTRY(BACKEDGEBODYDIST, BackEdgeBodyDist, 0)   \
  ENTRY(BACKEDGEDIST, BackEdgeDist, 0)           \
  ENTRY(CANRECOVER, CanRecover, 0)               \
  ENTRY(CEIL, Ceil, 0)                           \
  ENTRY(COMMAND, Command, 1)                     \
  ENTRY(COMMAND_NOTEQ, CommandNotEq, 1)          \
  ENTRY(CONST, Const, 0)                         \
  ENTRY(COS, Cos, 0)                             \
  ENTRY(CTRL, Ctrl, 0)                           \
  ENTRY(DRAWGAME, DrawGame, 0)                   \
  ENTRY(EXP, Exp, 0)                             \
  ENTRY(FACING, Facing, 0)                       \
  ENTRY(FLOOR, Floor, 0)                         \
  ENTRY(FRONTEDGEBODYDIST, FrontEdgeBodyDist, 0) \
  ENTRY(FRONTEDGEDIST, FrontEdgeDist, 0)         \
  ENTRY(FVAR, FVar, 0)                           \
  ENTRY(GAMETIME, GameTime, 0)                   \
  ENTRY(GETHITVAR, GetHitVar, 0)                 \
  ENTRY(HITCOUNT, HitCount, 0)                   \
  ENTRY(HITDEFATTR, HitDefAttr, 2)               \
  ENTRY(HITFALL, HitFall, 0)                     \
  ENTRY(HITOVER, HitOver, 0)                     \
  ENTRY(HITPAUSETIME, HitPauseTime, 0)           \
  ENTRY(HITSHAKEOVER, HitShakeOver, 0)           \
  ENTRY(HITVEL_X, HitVelX, 0)                    \
  ENTRY(HITVEL_Y, HitVelY, 0)                    \
  ENTRY(ID, Id, 0)                               \
  ENTRY(IFELSE, IfElse, 0)                       \
  ENTRY(INGUARDDIST, InGuardDist, 0)             \
  ENTRY(ISHELPER, IsHelper, 0)                   \
  ENTRY(ISHELPER_1OP, IsHelper1Op, 0)            \
  ENTRY(ISHOMETEAM, IsHomeTeam, 0)               \
  ENTRY(LIFE, Life, 0)                           \
  ENTRY(LIFEMAX, LifeMax, 0)                     \
  ENTRY(LOG, Log, 0)                             \
  ENTRY(LN, Ln, 0)                               \
  ENTRY(LOSE, Lose, 0)                           \
  ENTRY(LOSEKO, LoseKO, 0)                       \
  ENTRY(LOSETIME, LoseTime, 0)                   \
  ENTRY(MATCHNO, MatchNo, 0)                     \
  ENTRY(MATCHOVER, MatchOver, 0)                 \
  ENTRY(MOVECONTACT, MoveContact, 0)             \
  ENTRY(MOVEGUARDED, MoveGuarded, 0)             \
  ENTRY(MOVEHIT, MoveHit, 0)                     \
  ENTRY(MOVETYPE, MoveType, 0)                   \
  ENTRY(MOVETYPE_NOTEQ, MoveTypeNotEq, 0)        \
  ENTRY(MOVEREVERSED, MoveReversed, 0)           \
  ENTRY(NAME, Name, 1)                           \
  ENTRY(NAME_NOTEQ, NameNotEq, 1)                \
  ENTRY(NUMENEMY, NumEnemy, 0)                   \
  ENTRY(NUMEXPLOD, NumExplod, 0)                 \
  ENTRY(NUMEXPLOD_1OP, NumExplod1Op, 0)          \
  ENTRY(NUMHELPER, NumHelper, 0)                 \
  ENTRY(NUMHELPER_1OP, NumHelper1Op, 0)          \
  ENTRY(NUMPARTNER, NumPartner, 0)               \
  ENTRY(NUMPROJ, NumProj, 0)                     \
  ENTRY(NUMPROJID, NumProjId, 0)                 \
  ENTRY(NUMTARGET, NumTarget, 0)                 \
  ENTRY(NUMTARGET_1OP, NumTarget1Op, 0)          \
  ENTRY(P1NAME, P1Name, 1)                       \
  ENTRY(P1NAME_NOTEQ, P1NameNotEq, 1)            \
  ENTRY(P2BODYDIST_X, P2BodyDistX, 0)            \
  ENTRY(P2BODYDIST_Y, P2BodyDistY, 0)            \
  ENTRY(P2DIST_X, P2DistX, 0)                    \
  ENTRY(P2DIST_Y, P2DistY, 0)                    \
  ENTRY(P2LIFE, P2Life, 0)                       \
  ENTRY(P2MOVETYPE, P2MoveType, 0)               \
  ENTRY(P2MOVETYPE_NOTEQ, P2MoveTypeNotEq, 0)    \
  ENTRY(P2NAME, P2Name, 1)                       \
  ENTRY(P2NAME_NOTEQ, P2NameNotEq, 1)            \
  ENTRY(P2STATENO, P2StateNo, 0)                 \
  ENTRY(P2STATETYPE, P2StateType, 0)             \
  ENTRY(P2STATETYPE_NOTEQ, P2StateTypeNotEq, 0)  \
  ENTRY(P3NAME, P3Name, 1)                       \
  ENTRY(P3NAME_NOTEQ, P3NameNotEq, 1)            \
  ENTRY(P4NAME, P4Name, 1)                       \
  ENTRY(P4NAME_NOTEQ, P4NameNotEq, 1)            \
  ENTRY(PALNO, PalNo, 0)                         \
  ENTRY(PARENTDIST_X, ParentDistX, 0)            \
  ENTRY(PARENTDIST_Y, ParentDistY, 0)            \
  ENTRY(POS_X, PosX, 0)                          \
  ENTRY(POS_Y, PosY, 0)                          \
  ENTRY(POWER, Power, 0)                         \
  ENTRY(POWERMAX, PowerMax, 0)                   \
  ENTRY(PLAYERIDEXIST, PlayerIdExist, 0)         \
  ENTRY(PREVSTATENO, PrevStateNo, 0)             \
  ENTRY(PROJCANCELTIME, ProjCancelTime, 0)       \
  ENTRY(PROJCONTACT, ProjContact, 0)             \
  ENTRY(PROJCONTACT_2OP, ProjContact2Op, 1)      \
  ENTRY(PROJCONTACTTIME, ProjContactTime, 0)     \
  ENTRY(PROJGUARDED, ProjGuarded, 0)             \
  ENTRY(PROJGUARDED_2OP, ProjGuarded2Op, 1)      \
  ENTRY(PROJGUARDEDTIME, ProjGuardedTime, 0)     \
  ENTRY(PROJHIT, ProjHit, 0)                     \
  ENTRY(PROJHIT_2OP, ProjHit2Op, 1)              \
  ENTRY(PROJHITTIME, ProjHitTime, 0)             \
  ENTRY(RANDOM, Random, 0)                       \
  ENTRY(ROOTDIST_X, RootDistX, 0)                \
  ENTRY(ROOTDIST_Y, RootDistY, 0)                \
  ENTRY(ROUNDNO, RoundNo, 0)                     \
  ENTRY(ROUNDSEXISTED, RoundsExisted, 0)         \
  ENTRY(ROUNDSTATE, RoundState, 0)               \
  ENTRY(SCREENPOS_X, ScreenPosX, 0)              \
  ENTRY(SCREENPOS_Y, ScreenPosY, 0)              \
  ENTRY(SELFANIMEXIST, SelfAnimExist, 0)         \
  ENTRY(SIN, Sin, 0)                             \
  ENTRY(STATENO, StateNo, 0)                     \
  ENTRY(STATETYPE, StateType, 0)                 \
  ENTRY(STATETYPE_NOTEQ, StateTypeNotEq, 0)      \
  ENTRY(SYSFVAR, SysFVar, 0)                     \
  ENTRY(SYSVAR, SysVar, 0)                       \
  ENTRY(TAN, Tan, 0)                             \
  ENTRY(TEAMMODE, TeamMode, 0)                   \
  ENTRY(TEAMMODE_NOTEQ, TeamModeNotEq, 0)        \
  ENTRY(TEAMSIDE, TeamSide, 0)                   \
  ENTRY(TICKSPERSECOND, TicksPerSecond, 0)       \
  ENTRY(TIME, Time, 0)                           \
  ENTRY(TIMEMOD, TimeMod, 1)                     \
  ENTRY(UNIQHITCOUNT, UniqHitCount, 0)           \
  ENTRY(VAR, Var, 0)                             \
  ENTRY(VEL_X, VelX, 0)                          \
  ENTRY(VEL_Y, VelY, 0)                          \
  ENTRY(WIN, Win, 0)                             \
  ENTRY(WINKO, WinKO, 0)                         \
  ENTRY(WINTIME, WinTime, 0)                     \
  ENTRY(WINPERFECT, WinPerfect, 0)               \
  ENTRY(PHYSICS, Physics, 0)                     \
  ENTRY(PHYSICS_NOTEQ, PhysicsNotEq, 0)          \
  ENTRY(ASSERTSPECIAL, AssertSpecial, 0)         \
  ENTRY(ANIMELEM_NOTEQ, AnimElemNotEq, 0)        \
  ENTRY(PUSH_EMPTY, PushEmpty, 0)                \
  ENTRY(PUSH_INT_ZERO, PushIntZero, 0)           \
  ENTRY(PUSH_INT_ONE, PushIntOne, 0)
// clang-format on

enum vxOpcode : uint16_t {
// The enum is unscoped, so the vxFUNC_ prefix keeps short names such as ADD, E-less LN or TIME out
// of the enclosing scope. Pasting with ## also takes NAME as it is spelt, so a macro of the same
// name in some other header does not replace it here. The other two arguments are dropped. The
// helper macro is undefined after use because the table below defines it again with a different
// body.
#define VX_ENTRY(NAME, Name, operandWords) vxFUNC_##NAME,
  // No entry sets a value, so numbering starts at 0 and follows the list: ADD is 0, EQ is 9,
  // PUSH_INT16 is 31, ABS is 46 and PUSH_INT_ONE is 192. Removing an entry shifts the later
  // numbers just as inserting one does. Variants of a trigger are not always neighbours: ANIMELEM
  // is 50 and ANIMELEM_2OP is 51, but ANIMELEM_NOTEQ is 189, so a variant must be named and not
  // reached by adding one.
  VX_OPCODES(VX_ENTRY)
#undef VX_ENTRY
};

// The table fills this by position, name first and operand count second, so the members must keep
// their order. The name points to a string literal made by joining "vxFUNC_" to the spelling of
// NAME; it lives as long as the program and nobody frees it.
struct OpcodeInfo {
  /// The name in the compiler's trace, such as "vxFUNC_ADD".
  const char* name;
  // Counts the words after the opcode, without the opcode itself, so the next instruction is at
  // position + 1 + operandWords. PUSH_INT16 has 1 and takes two words in all; PUSH_INT32 has 2 and
  // takes three. Pushing 70000 (0x00011170) therefore stores 32, 0x1170, 0x0001, low word first.
  // An operand can hold the same number as an opcode, so code can only be walked from its start
  // and not entered at an arbitrary word. A changed count would make readers lose their place in
  // stored images, and a reader must check that the operands still lie within the line.
  int operandWords;
};

/// Indexed by opcode.
inline constexpr std::array kOpcodes = {
#define VX_ENTRY(NAME, Name, operandWords) OpcodeInfo{"vxFUNC_" #NAME, operandWords},
    VX_OPCODES(VX_ENTRY)
#undef VX_ENTRY
};

// One past the highest opcode: 193 entries give the opcodes 0 to 192. The enum's underlying type
// can hold any 16-bit word, so a word read from an image must be compared with this before it
// indexes kOpcodes. The value comes from the table and grows by itself when an entry is appended.
constexpr size_t kOpcodeCount = kOpcodes.size();

/// The operand word of the triggers that carry their own operator, as in `AnimElem = 3, >= 2`.
enum class Comparison : uint16_t {
  // These numbers are separate from the opcodes of the same operators: Greater is 50 here, while
  // the instruction GT is 12 and opcode 50 is ANIMELEM. Only the place of the word, after an
  // opcode that takes an operator, tells which numbering applies.
  Greater = 50,
  Less = 51,
  // The values have gaps, at 52 and from 54 to 58, so they cannot index a table directly. A cast
  // from a stored word also accepts those values, and a switch over this type needs a branch for
  // them.
  Equal = 53,
  NotEqual = 59,
  // In `AnimElem = 3, >= 2` the second operator is stored as the operand word 60, not as the
  // instruction GTEQ, which is 14.
  GreaterOrEqual = 60,
  LessOrEqual = 61,
};
