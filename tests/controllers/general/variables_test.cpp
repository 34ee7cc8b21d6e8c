/*
 * Checks the controllers that write variables by printing a character's banks as short text and
 * comparing it with the expected text. variablesOf joins the runs that runsOf finds in the
 * integer, float, system and system float banks, so a stray write to another slot or bank shows up
 * as well. Values keep their kind in print: 3 is an integer, 3f a float.
 */
#include <gtest/gtest.h>

#include "controllers/controller_cases.h"
#include "platform/console.h"
#include "platform/random.h"

namespace {

/// The runs of slots that differ from `zero`, as in "v3=2 v10-59=7 ".
std::string runsOf(const char* prefix, std::span<const vxParam> slots, vxParam zero) {
  // Equal neighbours merge into one run. Slots 0, 7, 7, 2 give "v1-2=7 v3=2 ": the zero at the
  // front is skipped, and `first = ++last` moves past each run, also after `continue`.
  std::string text;
  for (size_t first = 0, last = 0; first < slots.size(); first = ++last) {
    while (last + 1 < slots.size() && slots[last + 1] == slots[first]) ++last;
    if (slots[first] == zero) continue;
    text += prefix + show(first) + (last > first ? "-" + show(last) : "");
    text += "=" + show(slots[first]) + " ";
  }
  return text;
}

/// The engine and the cases' last controller write some of the higher system variables.
std::string variablesOf(const gmChara& chara) {
  // Each run ends in a space, so a single value reads "[ v59=-2 ]" and untouched banks read "[ ]".
  // Of the system variables, only those below kPosFreezeSysVar are printed.
  return "[ " + runsOf("v", chara.var, vxParam(0)) + runsOf("f", chara.fVar, vxParam(0.0f)) +
         runsOf("s", std::span(chara.sysVar).first(gmChara::kPosFreezeSysVar), vxParam(0)) +
         runsOf("sf", chara.sysFVar, vxParam(0.0f)) + "]";
}

std::string variables(FightRig& rig) { return variablesOf(rig.p1()); }

// The integer banks cut towards zero, so -2.9 becomes -2, and the float banks turn 3 into 3f. With
// both v and fv given, the later index is used but the integer bank is written. The var(3) form
// wins over v and value.
TEST(VarSet, ConvertsToTheKindOfTheBank) {
  expectCases(variables,
              {{"VarSet; v = 59; value = -2.9", "[ v59=-2 ]"},
               {"VarSet; fv = 39; value = 3", "[ f39=3f ]"},
               {"VarSet; value = 7", "[ f0=7f ]"},
               {"VarSet; v = 5; fv = 2; value = 1.5", "[ v2=1 ]"},
               {"VarSet; v = 4", "[ ]"},
               {"VarSet; var(127) = 1.5; fvar(100) = 2; sysvar(1) = 3", "[ v127=1 f100=2f s1=3 ]"},
               {"VarSet; var(3) = 2; v = 3; value = 1", "[ v3=2 ]"}});
}

// The v and fv forms reach slots 0-59 and 0-39. An index outside them ends the list and drops the
// var(0) line beside it. The var(n) form reaches up to 127, and a bad index there loses just its
// own assignment.
TEST(VarSet, ABadIndexStoresNothing) {
  expectCases(variables, {{"VarSet; v = 60; value = 1; var(0) = 1", "[ ] stop"},
                          {"VarAdd; v = -1; value = 1", "[ ] stop"},
                          {"VarSet; fv = 40; value = 1", "[ ] stop"},
                          {"VarSet; var(128) = 1; fvar(-1) = 1; sysvar(128) = 1", "[ ]"},
                          {"VarAdd; var(2147483647) = 1; fvar(3) = 1", "[ f3=1f ]"}});
}

// The addend is cut first: 1.7 counts as 1, and 2147483647 + 1 wraps to -2147483648. In the last
// row VarRangeSet stores 2.5 unconverted, and VarAdd then makes it 2 + 1 = 3.
TEST(VarAdd, IntegersWrap) {
  expectCases(variables,
              {{"VarSet; var(0) = 2147483647 | VarAdd; v = 0; value = 1.7", "[ v0=-2147483648 ]"},
               {"VarSet; fvar(1) = 0.5 | VarAdd; fv = 1; value = 1", "[ f1=1.5f ]"},
               {"VarAdd; sysvar(2) = 3 | VarAdd; sysvar(2) = 4", "[ s2=7 ]"},
               {"VarRangeSet; value = 2.5; last = 0 | VarAdd; var(0) = 1", "[ v0=3 ]"}});
}

// No conversion happens here, so an integer slot can hold 2.5f or even undefined. The default run
// is 0-59 or 0-39, but explicit bounds are clipped to the whole bank, 0-127, and a reversed run
// writes nothing.
TEST(VarRangeSet, FillsThePartOfItsRunThatExistsWithTheValueAsItIs) {
  expectCases(variables,
              {{"VarRangeSet; value = 2.5; fvalue = 1", "[ v0-59=2.5f ]"},
               {"VarRangeSet; fvalue = 1; first = 10", "[ f10-39=1 ]"},
               {"VarRangeSet; value = 1/0; last = 1", "[ v0-1=undefined ]"},
               {"VarRangeSet; value = 1; first = 5; last = 4", "[ ]"},
               {"VarRangeSet; value = 1; first = -2147483647; last = 2147483647", "[ v0-127=1 ]"}});
}

// Three generations are needed: once the middle one is finished, the child's writes must land
// neither in itself nor in the first fighter. The fighter has no parent, so its ParentVarSet is
// passed over, bad index included, and var(9) is still set.
TEST(ParentVar, WritesTheParentOnlyWhileItIsInTheFight) {
  FightRig rig(stateOf(kStateIntro, "ParentVarSet; v = 99 | VarSet; var(9) = 1") +
               stateOf(700, "ParentVarAdd; v = 3; value = 1 | ParentVarSet; fvar(1) = 2"));
  gmChara& parent = rig.spawnHelper(rig.p1());
  gmChara& child = rig.spawnHelper(parent, 700);
  rig.step(2);
  EXPECT_EQ(variablesOf(parent), "[ v3=2 f1=2f ]");

  parent.finish();
  rig.step(2);
  EXPECT_EQ(variablesOf(child), "[ ]");
  EXPECT_EQ(variablesOf(rig.p1()), "[ v9=1 ]");
}

TEST(VarRandom, DrawsOnceWhateverBecomesOfTheDraw) {
  // Every case expects these same two draws, so each must find the generator where this test found
  // it. These calls have to come before expectCases.
  const int first = nextRandom();
  const int second = nextRandom();
  const auto stored = [](int index, int value) {
    return "[ v" + show(index) + "=" + show(value) + " ]";
  };
  const console::Capture messages;
  // A single range value is the upper bound from 0, and the default is 0-1000, hence the modulus
  // 1001. The widest range takes the draw unreduced. In the last two rows the first VarRandom
  // stores nothing but uses up a draw, so the next one gets `second`.
  expectCases(variables,
              {{"VarRandom", stored(0, first % 1001)},
               {"VarRandom; v = 127; range = 99", stored(127, first % 100)},
               {"VarRandom; range = -500, -400", stored(0, first % 101 - 500)},
               {"VarRandom; range = -2147483647 - 1, 2147483647", stored(0, INT_MIN + first)},
               {"VarRandom; v = 1; range = 3, 2 | VarRandom", stored(0, second % 1001)},
               {"VarRandom; v = 128 | VarRandom", stored(0, second % 1001)}});
}

TEST(Variables, MistakesAreReported) {
  // A range of -2 means 0 to -2, which is empty. That report has no line break, so the next
  // message follows on the same line.
  FightRig rig(
      stateOf(kStateIntro, "VarRangeSet; first = 1 | VarRandom; range = -2 | VarRandom; v = -1"));
  const console::Capture log;
  rig.step();
  EXPECT_EQ(log.text(),
            "valueまたはfvalueがない\n"
            "VarRandom : range指定に間違いがあります。VarRandom : vの値が範囲外 -1\n");
}

}  // namespace
