/*
 * Checks which values each controller parameter accepts and what it pushes for them. The tables
 * use expectListings: a bracketed name selects the controller for the rows below it, and each row
 * pairs a line with its listing or with "dropped". An empty listing is not the same as "dropped":
 * the line is accepted but pushes nothing. The same key can behave differently from one controller
 * to the next, which is why keys recur under several names.
 */
#include <gmock/gmock.h>

#include "scriptimage/controllers.h"
#include "workshop.h"

namespace {

TEST(Parameter, StatedefValuesAreExpressionsLettersOrAVelocity) {
  // A letter is pushed as its character code, S as 83, and what follows a comma after it is
  // ignored. A velocity may leave out its first value but may not end in a comma.
  expectListings(R"([Statedef]
    anim = 200 + id    =>  #200 ID ADD
    anim =             =>  dropped
    type = s, 1        =>  #83
    type = stand       =>  dropped
    movetype = i       =>  #73
    physics = u        =>  #85
    physics = l        =>  dropped
    velset = 1,,2      =>  1 #2
    velset = ,2        =>  #2
    velset = 1,        =>  dropped
  )");
}

TEST(Parameter, ListsTakeTheirOwnNumberOfValues) {
  // The permitted counts belong to the key: shadow takes one or three values but not two. A
  // closing comma is refused by vel, accepted by pos of the binding controllers and required by
  // Width, where the blank becomes 0. Quoted "TIME" is a string, listed by its index, whereas bare
  // time is refused.
  expectListings(R"([Explod]
    id = 1, 2                  =>  dropped
    vel = 1                    =>  1
    vel = 1, 2                 =>  1 #2
    vel = 1,                   =>  dropped
    vel = 1, 2, 3              =>  dropped
    alpha = 1                  =>  dropped
    shadow = 1                 =>  1
    shadow = 1, 2              =>  dropped
    shadow = 1, 2, 3           =>  1 #2 #3
    [PalFX]
    add = 1, 2, 3              =>  1 #2 #3
    sinadd = 1, 2, 3           =>  dropped
    [ForceFeedback]
    ampl = 1, 2, 3, 4          =>  1 #2 #3 #4
    ampl = 1, 2, 3, 4, 5       =>  dropped
    [DisplayToClipboard]
    params = 1, 1, 1, 1, 1, 1  =>  1 1 1 1 1 1
    text = "TIME"              =>  0
    text = time                =>  dropped
    [BindToParent]
    pos = 10,                  =>  #10
    [BindToTarget]
    pos = 1, 2,                =>  1 #2
    pos = 1, 2, foot           =>  1 #2 #0
    pos = 1, 2, elbow          =>  1 #2 #2
    [Width]
    value = 5,                 =>  #5 0
    value = 5                  =>  dropped
    [VarSet]
    var(3) = 5                 =>  #3 #5
    sysvar(3) 5                =>  dropped
    fvar = 5                   =>  dropped
  )");
}

TEST(Parameter, KeywordsKeepTheirNumbersAndPushWidths) {
  // Neither the number nor the push width of a keyword carries over between controllers: heavy is
  // 2 in HitDef but 6 in Projectile, and p2 is a 16-bit push in Explod but the short one in
  // Helper. An unknown flag gives 0 instead of dropping the line.
  expectListings(R"([Trans]
    trans = none                =>  1
    [AfterImage]
    trans = none                =>  #1
    trans = default             =>  dropped
    [Explod]
    trans = default             =>  #0
    postype = p2                =>  #1
    [Helper]
    postype = p2                =>  1
    helpertype = player         =>  1
    [ForceFeedback]
    waveform = sine             =>  #0
    [HitDef]
    ground.type = high          =>  1
    animtype = heavy            =>  #2
    affectteam = e              =>  #69
    priority = 4, miss          =>  #4 #2
    priority = 4,               =>  dropped
    [Projectile]
    ground.type = high          =>  0
    animtype = heavy            =>  #6
    animtype = hard             =>  #2
    afterimage.trans = none     =>  1
    afterimage.trans = default  =>  dropped
    [AssertSpecial]
    flag = nomusic              =>  ##65536
    flag2 = whatever            =>  0
    [StateTypeSet]
    movetype = i                =>  #73
    value = u                   =>  dropped
  )");
  // The trace names the state letter first and then shows the push that carries it, 78 being the
  // code of N.
  EXPECT_THAT(Workshop().compileLine("StateTypeSet", "physics = n").log,
              testing::HasSubstr("vxFUNC_PUSH_STATE(N)\nvxFUNC_PUSH_INT16(78)\n"));
}

TEST(Parameter, LetterSetsBecomeBits) {
  // The letters add up as bits: sca is 1 + 2 + 4 = 7, na is 1 + 16 = 17 and sp is 2 + 64 = 66. The
  // rank a is its own bit, 8, so aa is 24; HitBy accepts it but HitDef does not. An empty hitflag
  // falls back to 15, while an empty guardflag in HitDef becomes 0.
  expectListings(R"([HitDef]
    attr = sca, na, sp       =>  #7 #17 #66
    attr = sc, aa            =>  dropped
    attr = s, n              =>  dropped
    attr =                   =>  dropped
    hitflag = maf+           =>  #143
    hitflag = dp-            =>  #112
    hitflag =                =>  #15
    guardflag = hla          =>  #7
    guardflag = p            =>  dropped
    guardflag =              =>  0
    [Projectile]
    hitflag =                =>  #15
    guardflag =              =>
    [HitBy]
    value = sc, aa           =>  #3 #24
    value = , na             =>  dropped
    [NotHitBy]
    value = , ht             =>  0 #36
    value =                  =>  dropped
    [ReversalDef]
    reversal.attr = sca, na  =>
    reversal.attr = sca, aa  =>  dropped
    reversal.attr = sca      =>  dropped
  )");
}

TEST(Parameter, PrefixesSayWhoseFileANumberRefersTo) {
  // The value after the number says whose file is meant: 0 with s, 1 with f. Without a prefix the
  // default depends on the key, 1 for a HitDef's sparkno but 0 for PlaySnd and Explod. A prefix
  // must not swallow a trigger's name, so fvar(1) stays FVAR, whereas svar(1) is s and var(1).
  expectListings(R"([HitDef]
    sparkno = s5            =>  #5 0
    sparkno = svar(1)       =>  1 VAR 0
    sparkno = 5             =>  #5 1
    sparkno = root, id      =>  dropped
    hitsound = s5, 2        =>  #5 0 #2
    hitsound = root, id, 2  =>  REDIR_ROOT ID 1 #2
    hitsound = 5            =>  dropped
    [PlaySnd]
    value = f5, 2           =>  #5 1 #2
    value = s5, 2           =>  #5 0 #2
    value = 5, 2            =>  #5 0 #2
    [SuperPause]
    anim = s1.5             =>  1 0
    sound = 5,              =>  #5 1
    [Explod]
    anim = f5               =>  #5 1
    anim = fvar(1)          =>  1 FVAR 0
    anim = s5               =>  dropped
  )");
}

TEST(Parameter, AControllerTakesOnlyItsOwn) {
  // A key that is valid elsewhere is still refused here: supermovetime works in Projectile but not
  // in VelSet, and sprpriority the other way round between HitDef and Projectile.
  expectListings(R"([VelSet]
    value = 1            =>  dropped
    supermovetime = 1    =>  dropped
    x 1                  =>  dropped
    [HitDef]
    guard.slidetime = 1  =>  dropped
    sprpriority = 1      =>  1
    [Projectile]
    sprpriority = 1      =>  dropped
    supermovetime = 1    =>  1
    projhits = 2         =>  #2
    projhitanim = 2      =>  #2
  )");
}

TEST(Parameter, EveryControllerButNullTakesPersistent) {
  const Workshop workshop;
  // The loop covers the whole keyword table, so a controller added there is tested without a new
  // row.
  for (const std::string_view type : kControllerKeywords) {
    EXPECT_EQ(listLine(workshop.compileLine(std::string(type), "persistent = 0")),
              type == "NULL" ? "dropped" : "0")
        << type;
  }
}

}  // namespace
