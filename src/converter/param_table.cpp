/*
 * Tells which parameters each state controller accepts and in which form the value of each is
 * read. The rows below pair lists of controllers with lists of parameters, grouped by form, and
 * `add` unfolds them into one map keyed by controller and parameter. The first lookup builds the
 * whole map; after that it is only read. The same parameter may have different forms under
 * different controllers, so a form belongs to the pair and not to the parameter alone.
 */
#include "converter/param_table.h"

#include <initializer_list>
#include <map>
#include <utility>

namespace drunvik {
namespace {

using namespace value_form;
using enum Param;
using C = Controller;

class ParamTable {
 public:
  // Lives only for the call to `add`: an initializer_list does not own its elements, so a Group
  // must not be kept once the row has been unfolded.
  struct Group {
    ValueForm* form;
    std::initializer_list<Param> params;
  };

  /// Each of `controllers` takes the parameters of every group, in that group's form.
  void add(std::initializer_list<Controller> controllers, std::initializer_list<Group> groups) {
    // Every controller is crossed with every parameter of each group. The first row below, with
    // two controllers and three parameters, makes six entries. Because of this, a row may only
    // join controllers that agree on the form of everything in it.
    for (const Controller controller : controllers) {
      for (const Group& group : groups) {
        // Assignment through [] replaces an entry that is already there, so if a pair is listed
        // twice, the row added last decides its form.
        for (const Param param : group.params) forms_[{controller, param}] = group.form;
      }
    }
  }

  // Looks up without [], which would insert a null entry for a missing pair and could not be used
  // on a const table.
  ValueForm* find(Controller controller, Param param) const {
    const auto found = forms_.find({controller, param});
    return found == forms_.end() ? nullptr : found->second;
  }

 private:
  std::map<std::pair<Controller, Param>, ValueForm*> forms_;
};

// clang-format off
void addStateControllers(ParamTable& table) {
  table.add({C::ChangeState, C::SelfState}, {{one, {Anim, Ctrl, Value}}});
  table.add({C::ChangeAnim, C::ChangeAnim2}, {{one, {Elem, Value}}});
  table.add({C::AttackDist, C::AttackMulSet, C::CtrlSet, C::DefenceMulSet, C::LifeSet,
             C::PowerAdd, C::PowerSet, C::SprPriority},
            {{one, {Value}}});
  table.add({C::LifeAdd}, {{one, {Absolute, Kill, Value}}});
  // Value goes by stateLetter here, by `one` in the rows above and by specialFlag just below. A
  // parameter's form has to be set anew for each controller that takes it.
  table.add({C::StateTypeSet},
            {{stateLetter, {StateType, Value}}, {moveLetter, {MoveType}},
             {physicsLetter, {Physics}}});
  table.add({C::AssertSpecial}, {{specialFlag, {Flag, Flag2, Flag3, Value}}});
  table.add({C::Pause}, {{one, {EndCmdBufTime, MoveTime, PauseBG, Time}}});
  table.add({C::SuperPause},
            {{one, {Darken, MoveTime, P2DefMul, PowerAdd, Time, Unhittable}},
             {oneOrTwoTrailingComma, {Pos}}, {pauseAnim, {Anim}}, {pauseSound, {Sound}}});
  table.add({C::VarAdd, C::VarSet, C::ParentVarAdd, C::ParentVarSet},
            {{one, {FV, FVar, SysVar, V, Value, Var}}});
  table.add({C::VarRandom}, {{one, {V}}, {oneOrTwo, {Range}}});
  table.add({C::VarRangeSet}, {{one, {First, FValue, Last, Value}}});
  table.add({C::AppendToClipboard, C::DisplayToClipboard}, {{oneOrMore, {Params}}, {text, {Text}}});
}

void addMovementControllers(ParamTable& table) {
  table.add({C::Offset, C::PosAdd, C::PosSet, C::VelAdd, C::VelMul, C::VelSet}, {{one, {X, Y, Z}}});
  table.add({C::PosFreeze}, {{one, {Value, X, Y, Z}}});
  table.add({C::PlayerPush}, {{one, {Value}}});
  table.add({C::ScreenBound}, {{one, {Value}}, {two, {MoveCamera}}});
  table.add({C::Width}, {{width, {Edge, Player, Value}}});
  table.add({C::BindToParent, C::BindToRoot},
            {{one, {Facing, Time}}, {oneOrTwoTrailingComma, {Pos}}});
  table.add({C::BindToTarget}, {{one, {Id, Time}}, {bindPosition, {Pos}}});
}

void addEffectControllers(ParamTable& table) {
  // Projectile lists the same parameters with AfterImage before their names. The forms agree
  // except for Trans, which is afterImageTrans here and projectileTrans there.
  table.add({C::AfterImage},
            {{one, {FrameGap, Length, PalColor, PalInvertAll, Time, TimeGap}},
             {three, {PalAdd, PalBright, PalContrast, PalMul, PalPostBright}},
             {afterImageTrans, {Trans}}});
  table.add({C::AfterImageTime}, {{one, {Time, Value}}});
  table.add({C::AllPalFX, C::BGPalFX, C::PalFX},
            {{one, {Color, InvertAll, Time}}, {three, {Add, Mul}}, {four, {SinAdd}}});
  table.add({C::AngleAdd, C::AngleMul, C::AngleSet}, {{one, {Value}}});
  table.add({C::AngleDraw}, {{one, {Value}}, {two, {Scale}}});
  // C::Trans is the controller and plain Trans its parameter. Names such as Trans, Offset and
  // PowerAdd exist in both enumerations, and only those of Param may be written bare here.
  table.add({C::Trans}, {{two, {Alpha}}, {trans, {Trans}}});
  table.add({C::EnvColor}, {{one, {Time, Under}}, {three, {Value}}});
  table.add({C::EnvShake}, {{one, {Ampl, Freq, Phase, Time}}});
  table.add({C::ForceFeedback},
            {{one, {Self, Time}}, {oneToFour, {Ampl, Freq}}, {waveform, {Waveform}}});
  table.add({C::PlaySnd},
            {{one, {AbsPan, Channel, FreqMul, Loop, LowPriority, Pan, Volume}},
             {playSound, {Value}}});
  table.add({C::SndPan}, {{one, {AbsPan, Channel, Pan}}});
  table.add({C::StopSnd}, {{one, {Channel}}});
}

void addSpawningControllers(ParamTable& table) {
  // Both controllers accept exactly the same parameters. Pos and Random go by oneOrTwo here, while
  // GameMakeAnim below takes Pos as `two` and Random as `one`.
  table.add({C::Explod, C::ModifyExplod},
            {{one, {BindTime, Facing, Id, OnTop, OwnPal, PauseMoveTime, RemoveOnGetHit, RemoveTime,
                    SprPriority, SuperMove, SuperMoveTime, VFacing}},
             {oneOrTwo, {Accel, Pos, Random, Scale, Vel, Velocity}},
             {two, {Alpha}}, {oneOrThree, {Shadow}}, {explodAnim, {Anim}},
             {explodPosType, {PosType}}, {explodTrans, {Trans}}});
  table.add({C::ExplodBindTime}, {{one, {Id, Time, Value}}});
  table.add({C::RemoveExplod}, {{one, {Id}}});
  table.add({C::GameMakeAnim}, {{one, {Random, Under, Value}}, {two, {Pos}}});
  table.add({C::MakeDust}, {{one, {Spacing}}, {two, {Pos, Pos2}}});
  table.add({C::Helper},
            {{one, {Facing, Id, KeyCtrl, OwnPal, PauseMoveTime, SizeAirBack, SizeAirFront,
                    SizeGroundBack, SizeGroundFront, SizeHeight, SizeProjDoScale, SizeShadowOffset,
                    SizeXScale, SizeYScale, StateNo, SuperMoveTime}},
             {two, {Pos, SizeHeadPos, SizeMidPos}},
             {helperType, {HelperType}}, {posType, {PosType}}, {text, {Name}}});
}

void addAttackControllers(ParamTable& table) {
  // Holds what the two controllers share in identical forms. The two rows after it add what only
  // one of them takes, and what both take in different forms.
  table.add({C::HitDef, C::Projectile},
            {{one, {AirCornerPushVelOff, AirFall, AirHitTime, AirJuggle, AirGuardCornerPushVelOff,
                    AirGuardCtrlTime, ChainId, DownBounce, DownCornerPushVelOff, DownHitTime,
                    EnvShakeAmpl, EnvShakeFreq, EnvShakePhase, EnvShakeTime, Fall, FallDamage,
                    FallEnvShakeAmpl, FallEnvShakeFreq, FallEnvShakePhase, FallEnvShakeTime,
                    FallKill, FallRecover, FallRecoverTime, FallXVelocity, FallYVelocity,
                    ForceStand, GroundCornerPushVelOff, GroundHitTime, GroundSlideTime,
                    GuardCornerPushVelOff, GuardCtrlTime, GuardDist, GuardHitTime, GuardKill,
                    GuardVelocity, HitOnce, Id, Kill, NumHits, P1Facing, P1GetP2Facing,
                    P1SprPriority, P1StateNo, P2Facing, P2GetP1State, P2SprPriority, P2StateNo,
                    PalFXTime, YAccel}},
             {oneOrTwo, {AirVelocity, AirGuardVelocity, Damage, DownVelocity, GetPower, GivePower,
                         GroundVelocity, GuardPauseTime, MaxDist, MinDist, NoChainId, PauseTime,
                         Snap, SparkXY}},
             {three, {PalFXAdd, PalFXMul}},
             {team, {AffectTeam}}, {hitAttr, {Attr}}, {hitFlags, {HitFlag}},
             {hitPriority, {Priority}}, {hitSound, {GuardSound, HitSound}},
             {spark, {GuardSparkNo, SparkNo}}});
  table.add({C::HitDef},
            {{one, {SprPriority}}, {guardFlags, {GuardFlag}}, {hitType, {AirType, GroundType}},
             {animType, {AirAnimType, AnimType, FallAnimType}}});
  // GuardFlag, AirType, GroundType and the three animation types also stand in the HitDef row, but
  // with other forms. Moving them to the shared row would give both controllers the same one.
  table.add({C::Projectile},
            {{one, {AfterImageFrameGap, AfterImageLength, AfterImagePalColor,
                    AfterImagePalInvertAll, AfterImageTime, AfterImageTimeGap, PauseMoveTime,
                    ProjAnim, ProjCancelAnim, ProjEdgeBound, ProjHitAnim, ProjHits, ProjId,
                    ProjMissTime, ProjPriority, ProjRemAnim, ProjRemove, ProjRemoveTime,
                    ProjSprPriority, ProjStageBound, SuperMoveTime}},
             {oneOrTwo, {Accel, ProjScale, RemVelocity, VelMul, Velocity}},
             {two, {Offset, ProjHeightBound}},
             {three, {AfterImagePalAdd, AfterImagePalBright, AfterImagePalContrast,
                      AfterImagePalMul, AfterImagePalPostBright}},
             {oneOrThree, {ProjShadow}}, {posType, {PosType}}, {projectileTrans, {AfterImageTrans}},
             {projectileGuardFlags, {GuardFlag}}, {projectileHitType, {AirType, GroundType}},
             {projectileAnimType, {AirAnimType, AnimType, FallAnimType}}});
  // Apart from the two parameters that findValueForm grants to all, ReversalDef takes nothing but
  // this one; a HitDef parameter such as Damage gets null.
  table.add({C::ReversalDef}, {{reversalAttr, {ReversalAttr}}});
}

void addHitControllers(ParamTable& table) {
  table.add({C::HitAdd}, {{one, {Value}}});
  table.add({C::HitBy}, {{one, {Time}}, {attrSet, {Value, Value2}}});
  // Differs from HitBy only in the form of Value and Value2, which is why the two do not share a
  // row.
  table.add({C::NotHitBy}, {{one, {Time}}, {attrSetOptionalStates, {Value, Value2}}});
  table.add({C::HitOverride}, {{one, {ForceAir, Slot, StateNo, Time}}, {attrSet, {Attr}}});
  table.add({C::HitFallSet}, {{one, {Value, XVel, YVel}}});
  table.add({C::HitVelSet}, {{one, {X, Y, Z}}});
  table.add({C::TargetBind}, {{one, {Id, Time}}, {two, {Pos}}});
  table.add({C::TargetDrop}, {{one, {ExcludeId, KeepOne}}});
  table.add({C::TargetFacing, C::TargetPowerAdd, C::TargetState}, {{one, {Id, Value}}});
  table.add({C::TargetLifeAdd}, {{one, {Absolute, Id, Kill, Value}}});
  table.add({C::TargetVelAdd, C::TargetVelSet}, {{one, {Id, X, Y, Z}}});
}
// clang-format on

ParamTable makeParamTable() {
  ParamTable table;
  addStateControllers(table);
  addMovementControllers(table);
  addEffectControllers(table);
  addSpawningControllers(table);
  addAttackControllers(table);
  addHitControllers(table);
  return table;
}

}  // namespace

ValueForm* findValueForm(Controller controller, Param param) {
  // Built on the first call, whatever is asked for, and shared by all later ones. The
  // initialisation of a local static runs once even if threads arrive together, and the table is
  // const from then on.
  static const ParamTable table = makeParamTable();
  // These two are for the controller runner, so every controller takes them.
  if (param == Persistent || param == IgnoreHitPause) return one;
  // A controller without any row, such as Controller::Null, ends here with null for every
  // parameter but those two.
  return table.find(controller, param);
}

}  // namespace drunvik
