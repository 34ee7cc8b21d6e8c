/*
 * Runs small states through ScriptRig and checks when a controller fires, how often, and what ends
 * a run. Probes report in order, so the returned text shows which controllers fired, and an empty
 * string means that none reported. Tests that need another handler write it into vxCtrlTable after
 * the rig is built, and the rig's destructor puts the table back.
 */
#include <gtest/gtest.h>

#include "script_rig.h"
#include "support/allocations.h"

namespace {

const std::string kChangeState = "[State 0, go]\ntype = ChangeState\ntrigger1 = 1\nvalue = 0\n";

/// The reports of several runs of state 1, with a bar after each.
std::string runRepeatedly(ScriptRig& rig, int runs) {
  std::string reports;
  for (int i = 0; i < runs; ++i) reports += rig.run(1) + "|";
  return reports;
}

TEST(Runner, FiresWhenAllTriggerAllLinesAndOneGroupHold) {
  // var(0) shows whether the line that assigns it was evaluated.
  const Case cases[] = {
      {"trigger1 = 0.5", "7 0"},
      {"trigger1 = -0.0", "0"},
      {"trigger1 = 1/0", "0"},
      {"trigger1 = log(1, 1)", "0"},
      {"trigger1 = 1\ntrigger1 = 0", "0"},
      {"trigger1 = 1\ntrigger1 = 0\ntrigger2 = 1\ntrigger2 = 1", "7 0"},
      {"triggerall = 1\ntrigger1 = 0\ntrigger2 = 1", "7 0"},
      {"triggerall = 1\ntrigger1 = 0", "0"},
      {"triggerall = 1\ntriggerall = 0\ntrigger1 = var(0) := 1", "0"},
      {"trigger1 = 0\ntrigger1 = var(0) := 1", "0"},
      {"trigger1 = 1\ntrigger2 = var(0) := 1", "7 0"},
      {"trigger1 = 0\ntrigger2 = var(0) := 1", "7 1"},
      {"triggerall = 1\ntriggerall = 2", "7 0"},
      {"triggerall = 0", "0"},
      {"trigger1 = var(60) := 1", kAborts},
      {"trigger2 = 1", kAborts},
  };
  for (const Case& each : cases) {
    // The first probe reports 7 when its triggers hold, and the second shows 0 unless the
    // assignment ran. An undefined trigger counts as false and 0.5 as true. Assigning to var(60)
    // fails and ends the run, so even the second probe stays silent.
    ScriptRig rig("[Statedef 1]\n" + probe("7", each.expression) + probe("var(0)"));
    EXPECT_EQ(rig.run(1), each.expected) << each.expression;
  }
}

TEST(Runner, PersistenceCountsFromStateEntry) {
  ScriptRig rig("[Statedef 1]\n" + probe("0", "trigger1 = 1\npersistent = 0") +
                probe("3", "trigger1 = 1\npersistent = 3") +
                probe("-1", "trigger1 = 1\npersistent = -1") + "[Statedef -2]\n" +
                probe("2", "trigger1 = 1\npersistent = 0"));
  // A persistent value of 3 fires on runs 1 and 4, 0 fires once, and -1 fires on each run.
  EXPECT_EQ(runRepeatedly(rig, 5), "0 3 -1|-1|-1|3 -1|-1|");
  // A failed entry leaves the counts alone, so the next run is the sixth since entry and 3 is not
  // due until the seventh.
  EXPECT_FALSE(rig.enter(rig.p1(), 99));
  EXPECT_EQ(rig.run(1), "-1");
  EXPECT_TRUE(rig.enter(rig.p1(), 1));
  EXPECT_EQ(rig.run(1), "0 3 -1");
  EXPECT_EQ(rig.run(-2) + rig.run(-2), "22");
}

TEST(Runner, PersistenceWorksDeepInALongState) {
  std::string states = "[Statedef 1]\n";
  // With 300 controllers ahead of it, the probe's index no longer fits in a byte.
  for (int i = 0; i < 300; ++i) states += probe("0", "trigger1 = 0");
  ScriptRig rig(states + probe("2", "trigger1 = 1\npersistent = 2"));
  EXPECT_EQ(runRepeatedly(rig, 3), "2||2|");
  rig.enter(rig.p1(), 1);
  EXPECT_EQ(rig.run(1), "2");
}

TEST(Runner, HitPauseHoldsHandlersBackAfterTheirParametersRan) {
  ScriptRig rig("[Statedef 1]\n" + probe("var(0) := var(0) + 10", "trigger1 = 1\npersistent = 0") +
                probe("2", "trigger1 = 1\nignorehitpause = 0"));
  rig.p1().env.inHitPause = true;
  // The first probe's handler is held back, yet its assignment raises var(0) to 10 and its single
  // firing is not spent, so the next run reports 20. The second probe fires in the pause although
  // its ignorehitpause is 0.
  EXPECT_EQ(rig.run(1), "2");
  rig.p1().env.inHitPause = false;
  EXPECT_EQ(runRepeatedly(rig, 2), "20 2|2|");
}

TEST(Runner, AStateChangeEndsTheRunFromStateMinusOneUp) {
  const std::string body = probe("1") + kChangeState + probe("2");
  ScriptRig rig("[Statedef 1]\n" + body + "[Statedef -1]\n" + body + "[Statedef -2]\n" + body);
  vxCtrlTable[indexOf(Controller::ChangeState)] = [](vxEnv* env) {
    env->stateChanged = true;
    return kContinue;
  };
  EXPECT_EQ(rig.run(1), "1");
  EXPECT_EQ(rig.run(-1), "1");
  EXPECT_EQ(rig.run(-2), "1 2");
  EXPECT_EQ(rig.run(99), kAborts);
  EXPECT_TRUE(rig.p1().env.stateChanged);
}

TEST(Runner, AHandlerThatStopsOrIsMissingAbandonsTheState) {
  ScriptRig rig("[Statedef 1]\n" + probe("1") + kChangeState + probe("2"));
  vxCtrlHandler& handler = vxCtrlTable[indexOf(Controller::ChangeState)];
  handler = [](vxEnv* /*env*/) { return kStopState; };
  EXPECT_EQ(rig.run(1), "1 abort");
  handler = nullptr;
  EXPECT_EQ(rig.run(1), "1 abort");
}

TEST(Runner, AllocatesNothingOnceWarm) {
  ScriptRig rig("[Statedef 1]\ntype = C\nvelset = 1, 2\n" +
                probe("1", "trigger1 = inguarddist || command = \"a\" || enemy, numhelper") +
                probe("1, 2.5, var(0) := 3", "trigger1 = 1\npersistent = 2\ntext = \"%d\""));
  // A silent handler keeps the text building of reportParams out of the count.
  vxCtrlTable[indexOf(Controller::DisplayToClipboard)] = [](vxEnv* /*env*/) { return kContinue; };
  const auto enterAndRun = [&] { return rig.enter(rig.p1(), 1) && runRepeatedly(rig, 3) == "|||"; };
  // The first pass lets buffers grow to their working size; the second is the one counted.
  ASSERT_TRUE(enterAndRun());

  const size_t before = allocationCount();
  enterAndRun();
  EXPECT_EQ(allocationCount(), before);
  EXPECT_EQ(rig.p1().var[0], vxParam(3));
}

TEST(Runner, TheLaterOfTwoLinesAndOfTwoDefinitionsWins) {
  // The second block replaces the first one's controllers, and its last params line wins over 8,
  // 9. The third has no controllers, so it sets the type but leaves the second's probe in place.
  // 65537 would become 1 if cut to 16 bits.
  ScriptRig rig("[Statedef 1]\n" + probe("1") + "[Statedef 1]\n" +
                probe("2", "trigger1 = 1\nparams = 8, 9") + "[Statedef 1]\ntype = C\n" +
                "[Statedef 65537]\n" + probe("3"));
  rig.enter(rig.p1(), 1);
  EXPECT_EQ(rig.p1().stateType, StateType::Crouching);
  EXPECT_EQ(rig.run(1), "2");
  EXPECT_EQ(rig.run(65537), "3");
}

TEST(Runner, CustomStatesBorrowTheOwnersCodeAndStringsButNotItsSpecialStates) {
  const auto states = [](const std::string& name, const std::string& type) {
    const std::string body = probe("name = \"" + name + "\", const(data.life)");
    return "[Statedef 1]\ntype = " + type + "\n" + body + "[Statedef -2]\n" + body;
  };
  ScriptRig rig({.p1 = {.states = states("Nobody", "C")},
                 .p2 = {.states = states("Alpha", "A"), .constants = "[Data]\nlife = 5\n"}});
  rig.p1().setStateOwner(&rig.p2());
  rig.enter(rig.p1(), 1);
  EXPECT_EQ(rig.p1().stateType, StateType::Air);
  // Player 1 runs player 2's state 1, so its name is compared with "Alpha", but const(data.life)
  // stays its own 1000 rather than 5.
  EXPECT_EQ(rig.run(1), "1,1000");
  EXPECT_EQ(rig.run(-2), "0,1000");
}

}  // namespace
