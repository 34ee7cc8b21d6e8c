/*
 * Builds script images word by word and checks what loading and running make of them, above all
 * when they are damaged. The small helpers nest as the format does: line() wraps code, probeOf()
 * makes a controller of lines, stateOne() a state of controllers, and imageOf() puts header and
 * strings in front. load() sums up what a vxScript holds after loading, whether that worked or
 * not, and runControllers() runs state 1 on a ScriptRig and returns what the probes show.
 */
#include <gtest/gtest.h>

#include <utility>

#include "platform/byte_writer.h"
#include "platform/console.h"
#include "script_rig.h"
#include "scriptimage/hit_vars.h"
#include "scriptimage/opcodes.h"

// What no source text compiles to: images and code put together by hand, and damaged ones.

namespace {

using Words = std::vector<uint16_t>;

// The key of the constant that load() reads back as ConstantSlot::DataLife.
constexpr uint16_t kLifeKey = 9;
// A probe is a controller that shows its parameter values, which is how a test sees the result of
// a piece of code.
constexpr auto kProbeId = static_cast<uint16_t>(Controller::DisplayToClipboard);
constexpr auto kProbeValues = static_cast<uint16_t>(Param::Params);
constexpr auto kEqual = static_cast<uint16_t>(Comparison::Equal);

Words operator+(Words a, const Words& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The length in front counts the kind word but not itself: a kind with two words of code gives a
// length of 3.
Words line(uint16_t kind, const Words& code) {
  return Words{static_cast<uint16_t>(1 + code.size()), kind} + code;
}

/// An opcode with as many operand words as it takes.
Words instruction(uint16_t opcode) {
  Words words = {opcode, kEqual, 1};
  // Cuts the list after the operands the opcode takes, or fills it up with zeros, so an opcode
  // without operands is left as a single word.
  words.resize(1 + static_cast<size_t>(kOpcodes[opcode].operandWords));
  return words;
}

/// An image whose strings are "ABC" and "xy".
std::string imageOf(const Words& words, uint16_t flag = vxSTRTAB_UNRELOCATED,
                    uint32_t firstOffset = 0) {
  std::string image = "SCRIPT  ----";
  appendU16(image, 2);
  appendU16(image, flag);
  // The offsets count from the start of the string bytes: "ABC" with its zero fills bytes 0 to 3,
  // so "xy" starts at 4. An offset of 8 lies just past the strings.
  appendU32(image, firstOffset);
  appendU32(image, 4);
  // The length is given because the text has zeros in it, and without it only "ABC" would be
  // added.
  image.append("ABC\0xy\0\0", 8);
  for (const uint16_t word : words) appendU16(image, word);
  return image;
}

const Words kEnd = {vxEND};
const Words kHolds = line(vxLINE_TRIGGER1, {vxFUNC_PUSH_INT_ONE});
// The name is set twice and the later "ABC" wins. Display name 2 is one past the two strings and
// reads as empty without failing the load. The first vxEND closes only the palette defaults, the
// second the whole section.
const Words kInfo = {vxINFO_NAME, 1,     vxINFO_NAME,        0, vxINFO_PALDEFAULTS,
                     7,           vxEND, vxINFO_DISPLAYNAME, 2, vxINFO_AUTHOR,
                     1,           vxEND};
const Words kConstants = line(kLifeKey, {vxFUNC_PUSH_INT16, 1000}) + kEnd;
// A state number takes two words, the low one first, so this is state -1 and the 1, 0 in
// stateOne() is state 1.
const Words kStatedef = {vxREC_STATEDEF, 0xFFFF, 0xFFFF, vxEND};

Words stateOne(const Words& controllers) { return Words{vxREC_STATE, 1, 0} + controllers + kEnd; }

Words probeOf(const Words& code, const Words& triggers = kHolds) {
  return Words{kProbeId} + triggers + line(kProbeValues, code) + kEnd;
}

// The sections have a fixed order: info, constants, states, and a last vxEND. A section with
// nothing in it is just its vxEND, which is why shorter images below start with kEnd + kEnd.
const Words kWhole =
    kInfo + kConstants + kStatedef + stateOne(probeOf({vxFUNC_PUSH_INT_ONE})) + kEnd;

/// The result of loading, and then what can be read afterwards.
std::string load(std::string_view image) {
  // The script is read even after a failed load, since the tests ask what was kept.
  vxScript script;
  std::string text = script.load(image) ? "ok" : "failed";
  for (const auto name : {script.info.name, script.info.displayName, script.info.author}) {
    text += " '" + std::string(name) + "'";
  }
  text += " " + describe(script.constants.getRaw(ConstantSlot::DataLife));
  if (script.states.findStatedef(-1)) text += " statedef";
  if (script.states.findControllers(1)) text += " controllers";
  return text;
}

std::string runControllers(ScriptRig& rig, const Words& controllers) {
  // Replaces the whole script of player one, but variables and other character state stay from one
  // call to the next on the same rig. ASSERT_TRUE cannot be used here because the function returns
  // a value.
  EXPECT_TRUE(rig.p1().script->load(imageOf(kEnd + kEnd + stateOne(controllers) + kEnd)));
  return rig.run(1);
}

TEST(Image, LoadsWhateverItsFlagWordSays) {
  EXPECT_EQ(load(imageOf(kWhole)), "ok 'ABC' '' 'xy' 1000 statedef controllers");
  EXPECT_EQ(load(imageOf(kWhole, 0)), load(imageOf(kWhole)));
}

// The damage moves further back from case to case, and each section finished before it stays
// readable. A wrong header or string offset leaves nothing, an unknown info record leaves the name
// before it, and a constant line of 900 words, far longer than the image, leaves the info but no
// constants.
TEST(Image, KeepsWhatCameBeforeTheDamage) {
  const std::string nothing = "failed '' '' '' undefined";
  EXPECT_EQ(load(imageOf(kWhole).replace(7, 1, "!")), nothing);
  EXPECT_EQ(load(imageOf(kWhole, 0, 8)), nothing);
  EXPECT_EQ(load(imageOf(Words{vxINFO_NAME, 0, 4} + kWhole)), "failed 'ABC' '' '' undefined");
  EXPECT_EQ(load(imageOf(kInfo + Words{900, kLifeKey} + kEnd)), "failed 'ABC' '' 'xy' undefined");
  EXPECT_EQ(load(imageOf(kInfo + kConstants + kStatedef + Words{2} + stateOne({}) + kEnd)),
            "failed 'ABC' '' 'xy' 1000 statedef");
  EXPECT_EQ(load(imageOf(kInfo + kConstants + kStatedef + Words{vxREC_STATE, 1, 0, kProbeId, 9})),
            "failed 'ABC' '' 'xy' 1000 statedef");
}

TEST(Image, FailsWhereverItIsCutShort) {
  const std::string image = imageOf(kWhole);
  for (size_t size = 0; size < image.size(); ++size) {
    // The copy is exactly as long as the cut, so a memory checker notices a read past its end,
    // which in the full image would just find the next byte.
    const std::vector<char> cut(image.data(), image.data() + size);
    EXPECT_FALSE(vxScript().load({cut.data(), size})) << size;
  }
}

// The first life counts, cut from -2.9 to -2 because its slot holds an int, while xscale turns 3
// into 3f. The S of S10 goes to a slot of its own as 83, its character code. A failed value and a
// missing one both read as zero, and only a slot number out of range is undefined.
TEST(Image, ConstantsTakeTheirKeysTypeAndTheFirstRecord) {
  ScriptRig rig({.p1 = {.constants = "[Data]\nlife = -2.9, 7\nlife = 5\nsparkno = S10\n"
                                     "attack = 1/0\n[Size]\nxscale = 1 + 2\nhead.pos = ,,4\n"
                                     "[Velocity]\njump.neu = 1.5\n"}});
  const std::pair<ConstantSlot, const char*> slots[] = {
      {ConstantSlot::DataLife, "-2"},       {ConstantSlot::DataSparkNo, "10"},
      {ConstantSlot::DataSparkNoRes, "83"}, {ConstantSlot::DataAttack, "0"},
      {ConstantSlot::SizeXScale, "3f"},     {ConstantSlot::SizeHeadPosX, "0"},
      {ConstantSlot::SizeHeadPosY, "4"},    {ConstantSlot::VelocityJumpNeuX, "1.5f"},
      {ConstantSlot::VelocityJumpY, "0f"},  {ConstantSlot::VelocityRunFwdX, "0f"},
      {ConstantSlot{-1}, kUndefined},       {ConstantSlot{kConstantSlotCount}, kUndefined},
  };
  for (const auto& [slot, expected] : slots) {
    EXPECT_EQ(describe(rig.p1().script->constants.getRaw(slot)), expected)
        << static_cast<int>(slot);
  }
}

TEST(Image, ConstantsSurviveEveryOpcodeWithoutACharacterOrAFight) {
  for (uint16_t opcode = 0; opcode < kOpcodeCount; ++opcode) {
    // The constant takes the first value pushed. The three ones above the 42 serve as operands, so
    // that an opcode can take up to three and still leave the 42 alone.
    const Words code =
        Words{vxFUNC_PUSH_INT16, 42} + Words(3, vxFUNC_PUSH_INT_ONE) + instruction(opcode);
    vxScript script;
    ASSERT_TRUE(script.load(imageOf(kEnd + line(kLifeKey, code) + kEnd + kEnd)));
    EXPECT_EQ(script.constants.getInt(ConstantSlot::DataLife), 42) << kOpcodes[opcode].name;
  }
}

// The stack holds 256 values: 256 ones and 255 additions give 256, but a 257th push aborts, even
// if an addition would follow at once. Taking more values than were pushed aborts as well, and so
// do an unknown opcode and operands cut short.
TEST(Code, OddAndDamagedLines) {
  constexpr uint16_t kOne = vxFUNC_PUSH_INT_ONE;
  constexpr uint16_t kEmpty = vxFUNC_PUSH_EMPTY;
  const std::pair<Words, const char*> cases[] = {
      {{vxFUNC_PUSH_INT16, 0xFFFF, vxFUNC_PUSH_INT32, 0xFFFF, 0xFFFF}, "-1,-1"},
      {{kEmpty, kEmpty, kOne, vxFUNC_ADD, kEmpty, vxFUNC_ABS}, "omitted,1f,0"},
      {{kEmpty, vxFUNC_LNOT, kOne, kEmpty, vxFUNC_LAND}, "undefined,0"},
      {{kOne, vxFUNC_PROJHITTIME, kOne, vxFUNC_PROJGUARDEDTIME, kOne, vxFUNC_PROJCONTACTTIME},
       "0,0,0"},
      {{vxFUNC_PUSH_INT16, kHitVarCount, vxFUNC_GETHITVAR}, kUndefined},
      {{kOne, kOne, vxFUNC_TIMEMOD, 52}, kUndefined},
      {{kOne, kOne, vxFUNC_ANIMELEM_2OP, 52}, kUndefined},
      {{kOne, vxFUNC_HITDEFATTR, 52, 0}, kUndefined},
      {Words(33, kOne) + Words{vxFUNC_HITDEFATTR, kEqual, 32}, kAborts},
      {{kOne, vxFUNC_HITDEFATTR, kEqual, 1}, kAborts},
      {{kOne, vxFUNC_ADD}, kAborts},
      {{kOpcodeCount}, kAborts},
      {{vxEND}, kAborts},
      {{vxFUNC_PUSH_INT32, 1}, kAborts},
      {{vxFUNC_COMMAND}, kAborts},
      {Words(256, kOne) + Words(255, vxFUNC_ADD), "256"},
      {Words(257, kOne), kAborts},
      {Words(256, kOne) + Words{kOne, vxFUNC_ADD}, kAborts},
      {{vxFUNC_PUSH_INT16, 5, vxFUNC_SUB}, kAborts},
  };
  ScriptRig rig;
  for (const auto& [code, expected] : cases) {
    EXPECT_EQ(runControllers(rig, probeOf(code)), expected) << testing::PrintToString(code);
  }
}

TEST(Code, WhatRunsBeforeTheDamageStays) {
  constexpr uint16_t kSeven = 7;
  const Words pushSeven = {vxFUNC_PUSH_INT16, kSeven};
  // A constant record that aborts gives what it had pushed by then; one that underflows, nothing.
  const std::pair<Words, const char*> records[] = {
      {pushSeven + Words{kOpcodeCount, vxFUNC_PUSH_INT_ONE}, "7"},
      {pushSeven + Words{vxFUNC_PUSH_INT32, 1}, "7"},
      {pushSeven + Words{vxFUNC_COMMAND}, "7"},
      {pushSeven + Words{vxFUNC_ADD, kOpcodeCount}, "0"},
  };
  for (const auto& [code, expected] : records) {
    vxScript script;
    ASSERT_TRUE(script.load(imageOf(kEnd + line(kLifeKey, code) + kEnd + kEnd)));
    EXPECT_EQ(describe(script.constants.getRaw(ConstantSlot::DataLife)), expected)
        << testing::PrintToString(code);
  }

  // An assignment ahead of the damage in a trigger line is made, and the run is abandoned.
  const Words assign = {vxFUNC_PUSH_INT16, 5, vxFUNC_PUSH_INT16, kSeven, vxFUNC_VAR_ASSIGN};
  // kOpcodeCount is the first number that is no opcode, and the float push has only one of its two
  // operand words.
  for (const Words& damage : {Words{kOpcodeCount}, Words{vxFUNC_PUSH_FLOAT, 0}}) {
    ScriptRig rig;
    const Words controllers =
        probeOf({vxFUNC_PUSH_INT_ONE}, line(vxLINE_TRIGGER1, assign + damage));
    EXPECT_EQ(runControllers(rig, controllers), kAborts);
    EXPECT_EQ(describe(rig.p1().var[5]), "7");
  }
}

TEST(Code, AnOperatorGivesTheSameWhateverPushedItsRightOperand) {
  // A 32-bit push of the same int is the plain form of every push below.
  const auto asInt32 = [](uint16_t word) {
    // The high word repeats the sign: 0xFFFF becomes 0xFFFF, 0xFFFF and stays -1, while 0x7FFF
    // gets a high word of 0.
    return Words{vxFUNC_PUSH_INT32, word, static_cast<uint16_t>(word & 0x8000 ? 0xFFFF : 0)};
  };
  const std::pair<Words, Words> literals[] = {
      {{vxFUNC_PUSH_INT_ZERO}, asInt32(0)},
      {{vxFUNC_PUSH_INT_ONE}, asInt32(1)},
      {{vxFUNC_PUSH_INT16, 2}, asInt32(2)},
      {{vxFUNC_PUSH_INT16, 0}, asInt32(0)},
      {{vxFUNC_PUSH_INT16, 0xFFFF}, asInt32(0xFFFF)},
      {{vxFUNC_PUSH_INT16, 0x8000}, asInt32(0x8000)},
      {{vxFUNC_PUSH_INT16, 0x7FFF}, asInt32(0x7FFF)},
  };
  // In order: 7, -7, INT_MIN, 2.5, NaN, an omitted value, and the undefined result of 1 / 0.
  const Words lefts[] = {
      {vxFUNC_PUSH_INT16, 7},
      {vxFUNC_PUSH_INT16, 0xFFF9},
      {vxFUNC_PUSH_INT32, 0, 0x8000},
      {vxFUNC_PUSH_FLOAT, 0, 0x4020},
      {vxFUNC_PUSH_FLOAT, 0, 0x7FC0},
      {vxFUNC_PUSH_EMPTY},
      {vxFUNC_PUSH_INT_ONE, vxFUNC_PUSH_INT_ZERO, vxFUNC_DIV},
  };
  ScriptRig rig;
  // Every opcode before the triggers: operators, assignments and redirections.
  for (uint16_t opcode = 0; opcode < vxFUNC_ABS; ++opcode) {
    // The code below adds the opcode alone, so one that takes operand words would swallow what
    // follows it.
    if (kOpcodes[opcode].operandWords != 0) continue;
    Words pushed;
    Words plain;
    for (const Words& left : lefts) {
      for (const auto& [literal, sameInt] : literals) {
        // Puts all 7 * 7 pairs into one state, so each opcode needs only two runs, and a
        // difference in any pair shows in the joined text.
        pushed = pushed + probeOf(left + literal + Words{opcode});
        plain = plain + probeOf(left + sameInt + Words{opcode});
      }
    }
    EXPECT_EQ(runControllers(rig, pushed), runControllers(rig, plain)) << kOpcodes[opcode].name;
  }
}

// A controller without any lines is passed over. A trigger line that pushes 0 and then 1 holds,
// and so does one with an omitted value, but an empty line aborts the run. A controller number
// past the last one aborts too, although the probe after it is sound.
TEST(Code, OddAndDamagedControllers) {
  const Words one = {vxFUNC_PUSH_INT_ONE};
  const auto trigger = [](const Words& code) { return line(vxLINE_TRIGGER1, code); };
  const std::pair<Words, const char*> cases[] = {
      {Words{kProbeId, vxEND} + probeOf(one), "1"},
      {probeOf(one, trigger({vxFUNC_PUSH_EMPTY})), "1"},
      {probeOf(one, trigger({vxFUNC_PUSH_INT_ZERO, vxFUNC_PUSH_INT_ONE})), "1"},
      {probeOf(one, trigger({vxFUNC_PUSH_INT_ZERO, vxFUNC_REDIR_PARENT})) + probeOf({vxFUNC_ID}),
       "32"},
      {probeOf(one, trigger({})), kAborts},
      {probeOf(one, kHolds + Words{0}), kAborts},
      {Words{vxID_CONTROLLER + kControllerCount} + kHolds + kEnd + probeOf(one), kAborts},
  };
  ScriptRig rig;
  for (const auto& [controllers, expected] : cases) {
    EXPECT_EQ(runControllers(rig, controllers), expected) << testing::PrintToString(controllers);
  }
}

TEST(Code, ABadStateLetterIsReportedAndTheEntryGoesOn) {
  const auto setting = [](StatedefParam param, uint16_t value) {
    return line(static_cast<uint16_t>(param), {vxFUNC_PUSH_INT16, value});
  };
  // The parameters stand in the reverse order of the messages expected below, so the entry applies
  // them in an order of its own. 'C' + 256 does not pass for the letter C, although the message
  // shows it as one.
  const Words statedef = Words{vxREC_STATEDEF, 1, 0} + setting(StatedefParam::Physics, 'L') +
                         setting(StatedefParam::MoveType, 'S') +
                         setting(StatedefParam::Type, 'C' + 256) +
                         setting(StatedefParam::Anim, 200) + kEnd;
  ScriptRig rig;
  ASSERT_TRUE(rig.p1().script->load(imageOf(kEnd + kEnd + statedef + kEnd)));

  const console::Capture output;
  EXPECT_TRUE(rig.enter(rig.p1(), 1));
  EXPECT_EQ(output.text(), "Undefined StateType C\nUndefined MoveType S\nUndefined Physics L\n");
  EXPECT_EQ(rig.p1().stateType, StateType::Standing);
  // The animation is set although three parameters before it were refused.
  EXPECT_EQ(rig.p1().getAnimNo(), 200);
}

TEST(Code, NoOpcodeTripsOverExtremeArguments) {
  const Words extremes[] = {
      {vxFUNC_PUSH_INT32, 0, 0x8000},       // INT_MIN
      {vxFUNC_PUSH_INT32, 0xFFFF, 0x7FFF},  // INT_MAX
      {vxFUNC_PUSH_FLOAT, 0, 0x7F80},       // infinity
      {vxFUNC_PUSH_FLOAT, 0, 0x7FC0},       // NaN
      {vxFUNC_PUSH_INT16, 0xFFFF},         {vxFUNC_PUSH_EMPTY},
  };
  ScriptRig rig;
  rig.p1().changeAnim(300, 2);
  // Some calls print messages about the odd operators, and the capture keeps them out of the test
  // log.
  const console::Capture projectileOperators;
  for (uint16_t opcode = vxFUNC_ABS; opcode < kOpcodeCount; ++opcode) {
    const Words call = instruction(opcode);
    Words controllers;
    for (const Words& a : extremes) {
      // Each call finds three values on the stack, enough for the functions that take the most,
      // and the six extremes give 36 probes per opcode.
      for (const Words& b : extremes) controllers = controllers + probeOf(a + a + b + call);
    }
    // An abort ends the run, so its mark would be the last thing in the text.
    EXPECT_FALSE(runControllers(rig, controllers).ends_with(kAborts)) << kOpcodes[opcode].name;
  }
}

}  // namespace
