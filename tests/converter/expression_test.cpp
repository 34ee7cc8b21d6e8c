/*
 * Checks how expressions compile to stack code, operands first and operator last. Most tests give
 * expectListings a table: a controller in brackets, then rows with a line and its listing, where
 * "dropped" means the line was skipped. In a listing, bare 0 and 1 have a push of their own, `#`
 * marks a 16-bit push and `##` a 32-bit one, and numbers after a colon are operands stored with
 * the opcode. The later tests go through Workshop directly to see the log, the strings and the
 * limits on nesting.
 */
#include <gmock/gmock.h>

#include <set>

#include "scriptimage/opcodes.h"
#include "scriptimage/trigger_words.h"
#include "workshop.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The 16-bit push ends at 32766, and 32767 already takes the wide one. A number is read as far as
// it makes sense and the rest is passed over: 1.2.3 is 1.2 and 12ab is 12. An exponent counts only
// after a decimal point, so 1e5 is 1 but 1.5e2 is 150.
TEST(Expression, NumbersTakeTheShortestPush) {
  expectListings(R"([CtrlSet]
    value = 0 + 1 + 2           =>  0 1 ADD #2 ADD
    value = 32766 + 32767       =>  #32766 ##32767 ADD
    value = -65536              =>  ##65536 MINUS
    value = .5 + 1.2.3 + 1.5e2  =>  0.5f 1.2f ADD 150f ADD
    value = 1e5 + 12ab          =>  1 #12 ADD
  )");
}

// The first two rows climb through the levels from the loosest to the tightest, so the operators
// come out in reverse. Powers group to the left as well: 2 ** 3 ** 2 is 8 ** 2 = 64, not 512. A
// sign binds tighter still, so -2 ** 2 is 4.
TEST(Expression, OperatorsBindByLevelAndGroupToTheLeft) {
  expectListings(R"([CtrlSet]
    value = 0 || 0 ^^ 0 && 0 | 0 ^ 0 & 1  =>  0 0 0 0 0 0 1 AAND AXOR AOR LAND LXOR LOR
    value = 0 & 0 = 0 < 0 + 0 * 0 ** -1   =>  0 0 0 0 0 0 1 MINUS POW MUL ADD LT EQ AAND
    value = 2 ** 3 ** 2                   =>  #2 #3 POW #2 POW
    value = -2 ** 2                       =>  #2 MINUS #2 POW
    value = (1 - 2) / 3 % 4               =>  1 #2 SUB #3 DIV #4 MOD
    value = 0>1>=2<=3!=4=5                =>  0 1 GT #2 GTEQ #3 LTEQ #4 NOTEQ #5 EQ
    value = !~-0                          =>  0 MINUS ANOT LNOT
    value =                               =>  dropped
    value = 1 +                           =>  dropped
    value = (1 + 2                        =>  dropped
    value = 1 ! = 2                       =>  dropped
    value = life time                     =>  dropped
  )");
}

// The two letters of an interval opcode say whether each end is open or closed. A bracket that
// turns out not to be an interval, as in (1) + 2, is read again as a plain expression. Assignments
// group to the right and leave their value on the stack, yet one can't follow an operator without
// parentheses.
TEST(Expression, IntervalsAndAssignmentsFallBackToThePlainReading) {
  expectListings(R"([CtrlSet]
    value = time = (0,1) & time = (0,1]    =>  TIME 0 1 EQ_OO TIME 0 1 EQ_OC AAND
    value = time = [0,1) & time = [0,1]    =>  TIME 0 1 EQ_CO TIME 0 1 EQ_CC AAND
    value = time != (0,1) & time != (0,1]  =>  TIME 0 1 NOTEQ_OO TIME 0 1 NOTEQ_OC AAND
    value = time != [0,1) & time != [0,1]  =>  TIME 0 1 NOTEQ_CO TIME 0 1 NOTEQ_CC AAND
    value = time = (1) + 2                 =>  TIME 1 #2 ADD EQ
    value = time = 1 = [1,2]               =>  dropped
    value = time = [1,2] + 3               =>  dropped
    value = var(1) := fvar(0) := 5         =>  1 0 #5 FVAR_ASSIGN VAR_ASSIGN
    value = var(1) := 1 || 0               =>  1 1 VAR_ASSIGN 0 LOR
    value = (var(1) := 5) + var(0)         =>  1 #5 VAR_ASSIGN 0 VAR ADD
    value = 1 + var(1) := 5                =>  dropped
    value = parent, var(1) := 5            =>  dropped
  )");
}

// The redirection must run before the trigger's arguments, so REDIR_PARENT precedes the #5 of
// var(5); its own argument is pushed before it. It covers one trigger, so the next needs its own.
// The constants pi and e discard it along with its argument, whereas a plain number after it drops
// the line.
TEST(Expression, RedirectionsComeBeforeTheTriggersWholeCode) {
  expectListings(R"([CtrlSet]
    value = parent, var(5)                      =>  REDIR_PARENT #5 VAR
    value = root, id + partner, id              =>  REDIR_ROOT ID REDIR_PARTNER ID ADD
    value = helper, id + helper(7), id          =>  REDIR_HELPER ID #7 REDIR_HELPER_ID ID ADD
    value = target, id + target(7), id          =>  REDIR_TARGET ID #7 REDIR_TARGET_ID ID ADD
    value = enemy, id + enemy(7), id            =>  REDIR_ENEMY ID #7 REDIR_ENEMY_ID ID ADD
    value = enemynear, id + enemynear(7), id    =>  REDIR_ENEMYNEAR ID #7 REDIR_ENEMYNEAR_ID ID ADD
    value = playerid(7), id                     =>  #7 REDIR_PLAYERID ID
    value = parent, pi + helper(id), e + life   =>  3.14159f 2.71828f ADD LIFE ADD
    value = playerid, id                        =>  dropped
    value = parent(1), id                       =>  dropped
    value = parent life                         =>  dropped
    value = parent, 1                           =>  dropped
    value = parent, root, id                    =>  dropped
  )");
}

TEST(Expression, TriggersTakeTheirOwnForms) {
  // Letters are compared by character code, so n is 78. With animelem the number after the sign
  // belongs to the trigger, and + 1 is added to the result. The first operand of the _2OP forms is
  // the comparison: 53 for =, 60 for >=, 51 for <. In hitdefattr, sc is 1 + 2 = 3, and the last
  // operand counts the attribute pairs. A projectile trigger without a number in its name pushes
  // -1.
  expectListings(R"([CtrlSet]
    value = statetime                   =>  TIME
    value = ifelse(1, 2, log(3, 4))     =>  1 #2 #3 #4 LOG IFELSE
    value = log(3)                      =>  dropped
    value = pos z                       =>  dropped
    value = physics != n                =>  #78 PHYSICS_NOTEQ
    value = statetype = i               =>  dropped
    value = teammode = simul            =>  #1 TEAMMODE
    value = const(movement.yaccel)      =>  #57 CONST
    value = const(data.none)            =>  dropped
    value = gethitvar(hitcount)         =>  #7 GETHITVAR
    value = assertspecial(nomusic)      =>  ##65536 ASSERTSPECIAL
    value = animelem = 2 + 1            =>  #2 ANIMELEM 1 ADD
    value = animelem = 3, 2             =>  #3 #2 ANIMELEM_2OP:53
    value = animelem = 3, >= 2          =>  #3 #2 ANIMELEM_2OP:60
    value = animelem != 3, < 2          =>  #3 #2 ANIMELEM_2OP:51 LNOT
    value = hitdefattr = sc, na, sa     =>  #3 #17 #18 HITDEFATTR:53:2
    value = hitdefattr != , ap          =>  #0 #72 HITDEFATTR:59:1
    value = hitdefattr = sca            =>  dropped
    value = projcontact = 1             =>  #-1 1 PROJCONTACT
    value = projhit1200 = 1, <= 5       =>  #1200 1 #5 PROJHIT_2OP:61
    value = projguarded = 1, 5          =>  dropped
    value = projhit != 1                =>  dropped
    value = timemod > 4, (-1)           =>  #4 1 MINUS TIMEMOD:50
    value = timemod = 4, -1             =>  dropped
  )");
}

// Tries every keyword with every tail and collects the trigger opcodes that come out. The final
// count ties the set to the range from vxFUNC_ABS to vxFUNC_ANIMELEM_NOTEQ, so a new opcode in
// that range needs a tail here that produces it.
TEST(Expression, EveryTriggerOpcodeComesFromTheWordOfItsName) {
  const Workshop workshop;
  std::set<std::string> seen;
  for (const std::string_view keyword : kTriggerKeywords) {
    // These words have no opcode of their own: two are constants and the third compiles to TIME.
    if (keyword == "E" || keyword == "PI" || keyword == "STATETIME") continue;
    for (const char* tail :
         {"", "(0)", "(0,0)", "(0,0,0)", " x", " y", "=a", "!=a", "=simul", "!=simul", "=0", "!=0",
          "=0,>0", "=0,0", "=s,na", "(data.life)", "(fall)", "(intro)"}) {
      const std::string word(keyword);
      std::string opcode = listLine(workshop.compileLine("CtrlSet", "value = " + word + tail));
      // The trigger's opcode is the last word of the listing; what follows a colon is its
      // operands. A plain EQ or NOTEQ at the end is a general comparison and says nothing about
      // the trigger.
      opcode = opcode.substr(opcode.rfind(' ') + 1);
      opcode = opcode.substr(0, opcode.find(':'));
      if (opcode == "dropped" || opcode == "EQ" || opcode == "NOTEQ") continue;
      EXPECT_EQ(opcode.substr(0, opcode.find('_')), word) << tail;
      // TIMEMOD keeps its comparison in an operand, so its name doesn't change with !=.
      EXPECT_EQ(opcode.ends_with("_NOTEQ"), tail[0] == '!' && keyword != "TIMEMOD") << word << tail;
      EXPECT_EQ(opcode.ends_with("_Y"), std::string_view(tail) == " y") << word << tail;
      seen.insert(opcode);
    }
  }
  EXPECT_EQ(seen.size(), vxFUNC_ANIMELEM_NOTEQ - vxFUNC_ABS + 1);
}

TEST(Expression, QuotedStringsStayStringsAndAreStoredOnce) {
  const Workshop workshop;
  // Strings are numbered by first use, so the second "F1" gets index 0 again. In quotes, E stays
  // text instead of becoming the constant. An unquoted f is taken as a string too, in capitals,
  // but a trigger word such as time is not.
  const Compilation result = workshop.compileLine(
      "CtrlSet",
      R"(value = command = "F1" & command != "E" & name = "Bob" & p2name = f & name = "F1")");
  EXPECT_EQ(listLine(result),
            "COMMAND:0 COMMAND_NOTEQ:1 AAND NAME:2 AAND P2NAME:3 AAND NAME:0 AAND");
  EXPECT_THAT(result.strings, ElementsAre("F1", "E", "Bob", "F"));
  EXPECT_EQ(listLine(workshop.compileLine("CtrlSet", "value = command = time")), "dropped");
}

TEST(Expression, TheTraceShowsAttemptsAndTheIrregularNames) {
  // An assignment or interval is tried first, between BEGIN and ROLLBACK or COMMIT, and after a
  // rollback the same text is traced again. Size counts the words of the record, key included: the
  // first row has two 16-bit pushes of two words each, four single words and the key, which makes
  // 9. A dropped line has just the key, 1.
  const std::pair<const char*, const char*> cases[] = {
      {"var(3) := var(3) + 1",
       "BEGIN[\nvxFUNC_PUSH_INT16(3)\nBEGIN[\nvxFUNC_PUSH_INT16(3)\n] ROLLBACK!\n"
       "vxFUNC_PUSH_INT16(3)\nvxFUNC_VAR\nvxFUNC_PUSH_INT_ONE\nvxFUNC_ADD\nvxFUNC_VAR_ASSIGN\n"
       "] COMMIT!\nSize:9 "},
      {"id = (0)",
       "vxFUNC_ID\nBEGIN[\nvxFUNC_PUSH_INT_ZERO\n] ROLLBACK!\nvxFUNC_PUSH_INT_ZERO\nvxFUNC_EQ\n"},
      {"statetime", "vxFUNC_STATETIME -> vxFUNC_TIME\n"},
      {"e", "vxFUNC_E : vxFUNC_PUSH_FLOAT(2.718282)\n"},
      {"pi", "vxFUNC_PI\nvxFUNC_PUSH_FLOAT(3.141593)\n"},
      {"numhelper(70000)", "vxFUNC_PUSH_INT32(70000)\nvxFUNC_NUMHELPER\n"},
      {"movetype != h", "vxFUNC_PUSH_INT16(72)\nvxFUNC_MOVETYPE\n"},
      {"nonsense", "vxFUNC_???????????????\nSize:1 Error StateNo.0 SkipLine:VALUE = NONSENSE \n"},
  };
  const Workshop workshop;
  for (const auto& [source, trace] : cases) {
    // The leading " ]" pins the trace to the start of the expression's output, so an extra attempt
    // before it would be noticed.
    EXPECT_THAT(workshop.compileLine("CtrlSet", std::string("value = ") + source).log,
                HasSubstr(std::string(" ]\n") + trace));
  }
}

TEST(Expression, RunawayNestingDropsTheLineWhileDeepNestingCompiles) {
  const struct {
    const char* open;
    const char* close;
    int fine;
    // The last two forms have far lower limits because each level may be read twice, first as an
    // assignment or interval and then plainly. The work doubles per level: 12 levels mean 4096
    // readings, 60 would never end.
    int runaway;
  } cases[] = {
      {"(", ")", 200, 20000},         {"-", "", 200, 20000}, {"animelem = ", "", 200, 20000},
      {"var(0) := ", "", 200, 20000}, {"var(", ")", 12, 60}, {"1 = (", ")", 12, 60},
  };
  const Workshop workshop;
  for (const auto& nest : cases) {
    const auto compile = [&](int depth) {
      return workshop.compileLine(
          "CtrlSet", "value = " + repeated(nest.open, depth) + "1" + repeated(nest.close, depth));
    };
    EXPECT_NE(listLine(compile(nest.fine)), "dropped") << nest.open;
    const Compilation runaway = compile(nest.runaway);
    EXPECT_EQ(listLine(runaway), "dropped") << nest.open;
    EXPECT_THAT(runaway.log, HasSubstr("SkipLine:")) << nest.open;
  }
}

TEST(Expression, TheBoundOnSecondReadingsGrowsWithTheLine) {
  // Each group has four nested var calls, so its innermost part is read up to 2 * 2 * 2 * 2 = 16
  // times, some 16000 times over the line. A fixed bound low enough to stop runaway nesting could
  // refuse this harmless line.
  const std::string line = "value = 1" + repeated(" && var(var(var(var(1))))", 1000);
  EXPECT_NE(listLine(Workshop().compileLine("CtrlSet", line)), "dropped");
}

}  // namespace
