/*
 * Evaluates script expressions and compares the results, written as text, with the expected ones.
 * Most cases go through expectValues(), where commas separate several values in one expression, a
 * trailing f marks a float, and kUndefined and kAborts stand for a failed value and an abandoned
 * run. Only the random test builds its own ScriptRig, because it has to restart the generator
 * between building and running.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/random.h"
#include "script_rig.h"

namespace {

// Two ints divide as ints and round towards zero, so -7 / 2 is -3 and -7 % 2 is -1. One float
// operand is enough for a float result, as 2 * 1.5 gives 3f.
TEST(Expression, IntsStayIntsAndOneFloatMakesAFloat) {
  expectValues({
      {"0, 1, 32766, 100000, 1.5", "0,1,32766,100000,1.5f"},
      {"1 + 2 * 3", 7},
      {"(1 + 2) * 3", 9},
      {"10 - 3 - 2", 5},
      {"1 + 0.5, 1.5 - 2, 2 * 1.5", "1.5f,-0.5f,3f"},
      {"7 / 2, -7 / 2, 7.0 / 2", "3,-3,3.5f"},
      {"-7 % 2, 7 % -2", "-1,1"},
      {"2 ** 10, 0 ** 0", "1024,1"},
      {"2.0 ** 0.5", 1.4142135},
      {"--5, -1.5", "5,-1.5f"},
      {"6 & 3, 6 | 3, 6 ^ 3, ~5", "2,7,5,-6"},
  });
}

// Results keep their low 32 bits. 65536 * 65537 is 2^32 + 65536 and leaves 65536; 3 ** 21 is
// 10460353203, and taking off 2 * 2^32 leaves 1870418611. INT_MIN / -1 has to be handled apart,
// since in C++ it is undefined and many processors trap on it.
TEST(Expression, IntsWrap) {
  expectValues({
      {"2147483647 + 1", INT_MIN},
      {"-2147483647 - 2", INT_MAX},
      {"65536 * 65537", 65536},
      {"-(2147483647 + 1)", INT_MIN},
      {"abs(2147483647 + 1)", INT_MIN},
      {"(2147483647 + 1) / -1", INT_MIN},
      {"(2147483647 + 1) % -1", 0},
      {"3 ** 21", 1870418611},
      {"2 ** 2147483647", 0},
      {"3 ** 2147483647", -1431655765},
  });
}

// && and || do not stop early: 0 && 1/0 is undefined although the left side alone would settle it.
// ifelse fails if its condition or the value it picks is undefined.
TEST(Expression, FailuresGiveUndefinedWhichSpreads) {
  std::vector<Case> cases;
  for (const char* expression : {"1 / 0",
                                 "1.0 / 0.0",
                                 "7 % 0",
                                 "7 % 2.0",
                                 "(-2) ** 2",
                                 "2 ** -1",
                                 "(-2.0) ** 2",
                                 "~1.0",
                                 "1 & 1.0",
                                 "acos(1.0001)",
                                 "asin(-2)",
                                 "ln(0)",
                                 "log(0, 8)",
                                 "log(2, -1)",
                                 "3 + 1/0",
                                 "-(1/0)",
                                 "!(1/0)",
                                 "1/0 = 1/0",
                                 "0 && 1/0",
                                 "1 || 1/0",
                                 "1 = [0, 1/0]",
                                 "1/0 != [0, 1]",
                                 "abs(1/0)",
                                 "floor(1/0)",
                                 "ifelse(1/0, 1, 2)",
                                 "ifelse(1, 1/0, 2)"}) {
    cases.emplace_back(expression, kUndefined);
  }
  expectValues(cases);
}

// 16777217 is 2^24 + 1, which a float cannot hold. Two ints are compared exactly and differ, but
// against a float it is rounded to 16777216.0 and they are equal. In ranges a round bracket leaves
// its end out and a square one takes it in.
TEST(Expression, ComparesAndConnects) {
  expectValues({
      {"1 = 2, 2 = 2, 2 = 2.0, 2 != 2, 1 != 2", "0,1,1,0,1"},
      {"1 < 2, 2 < 2, 2.5 < 2", "1,0,0"},
      {"1 <= 2, 2 <= 2, 2.5 <= 2", "1,1,0"},
      {"1 > 2, 2 > 2, 2.5 > 2", "0,0,1"},
      {"1 >= 2, 2 >= 2, 2.5 >= 2", "0,1,1"},
      {"16777217 = 16777216, 16777217 = 16777216.0", "0,1"},
      {"2 && 1, 2 && 0, 0.5 && 1", "1,0,1"},
      {"0 || 0.0, 0 || 3", "0,1"},
      {"1 ^^ 2, 0 ^^ 2, 0 ^^ 0", "0,1,0"},
      {"!0, !7, !0.0, !0.5", "1,0,1,0"},
      {"1 = (1, 5), 3 = (1, 5), 5 = (1, 5), 1.5 = (1, 2)", "0,1,0,1"},
      {"1 = (1, 5], 5 = (1, 5]", "0,1"},
      {"1 = [1, 5), 5 = [1, 5)", "1,0"},
      {"0 = [1, 5], 1 = [1, 5], 5 = [1, 5]", "0,1,1"},
      {"1 != (1, 5), 3 != (1, 5), 5 != (1, 5)", "1,0,1"},
      {"1 != (1, 5], 5 != (1, 5]", "1,0"},
      {"1 != [1, 5), 5 != [1, 5)", "0,1"},
      {"0 != [1, 5], 1 != [1, 5], 5 != [1, 5]", "1,0,0"},
  });
}

// The base comes first, so log(1, 1) is 0 / 0 and gives NaN, while log(1, 2) divides by zero and
// gives infinity. Neither counts as a failure until a function such as asin or an index needs a
// usable number.
TEST(Expression, NaNIsFalseAndInfinitySurvives) {
  expectValues({
      {"log(1, 1) || 0, !log(1, 1), ifelse(log(1, 1), 1, 2)", "0,1,2"},
      {"asin(log(1, 1)), ln(log(1, 1))", "undefined,undefined"},
      {"log(1, 2)", HUGE_VAL},
      {"exp(1000)", HUGE_VAL},
      {"floor(exp(1000))", INT_MIN},
      {"var(log(1, 1))", kUndefined},
  });
}

// ceil and floor give ints, and abs leaves the sign of -0.0 alone. An undefined value that ifelse
// does not pick does no harm.
TEST(Expression, CallsFunctions) {
  expectValues({
      {"abs(-3), abs(3), abs(-2.5), abs(-0.0)", "3,3,2.5f,-0f"},
      {"ceil(2.5), ceil(-2.5), ceil(7), floor(2.5), floor(-2.5)", "3,-2,7,2,-3"},
      {"sin(pi / 6), cos(pi), tan(pi / 4)", "0.5f,-1f,1f"},
      {"asin(1), acos(1), atan(1)", "1.5708f,0f,0.785398f"},
      {"exp(1), ln(1), log(2, 8)", "2.71828f,0f,3f"},
      {"ifelse(0.0, 1, 2), ifelse(1, 2.5, 3), ifelse(0, 1/0, 3)", "2,2.5f,3"},
  });
}

TEST(Expression, RandomIsTheNextDrawBelowAThousand) {
  ScriptRig rig("[Statedef 1]\n" + probe("random, random"));
  // Restarted after the rig is built, and again before the run, so that the script draws the same
  // two numbers as the lines between.
  restartRandom();
  const int first = nextRandom() % 1000;
  const int second = nextRandom() % 1000;
  restartRandom();
  EXPECT_EQ(rig.run(1), std::to_string(first) + "," + std::to_string(second));
}

// The cases build on each other, so their order matters. var(3) keeps the 2 of the first case when
// 1/0 is assigned to it. The index in "enemy, var(var(1) := 59)" sets the character's own var(1),
// as the next case shows, and then reads the enemy's var(59), which is still 0. A bad index aborts
// the run, unless the value to be stored is undefined as well.
TEST(Expression, AssignmentStoresConvertedAndYieldsUnconverted) {
  expectValues({
      {"(var(3) := 2.7), var(3)", "2.7f,2"},
      {"(fvar(39) := 3), fvar(39)", "3,3f"},
      {"(var(3) := 1/0), var(3)", "undefined,2"},
      {"0 && (var(59) := 8), var(59)", "0,8"},
      {"enemy, var(var(1) := 59)", 0},
      {"var(1), enemy, var(1)", "59,0"},
      {"var(60) := 1/0", kUndefined},
      {"var(60) := 1", kAborts},
      {"var(-1) := 1", kAborts},
      {"fvar(40) := 1", kAborts},
      {"var(1/0) := 1", kAborts},
  });
}

}  // namespace
