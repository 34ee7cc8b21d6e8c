/*
 * Compiles short state files and checks the words, strings and messages that come out. Most tests
 * pass a text to `compileStates`, or a single line to `compileLine`, which wraps it in a minimal
 * section. `recordsOf` then cuts the state section out of the code, while `listLine` shows the
 * code of one line. The last tests go to the limits of the format and feed in damaged text.
 */
#include <gmock/gmock.h>

#include "converter/converter.h"
#include "platform/encoding.h"
#include "scriptimage/image_format.h"
#include "workshop.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class StateFile : public testing::Test, public Workshop {
 protected:
  /// The state section without its final vxEND.
  Words recordsOf(std::string_view text) const {
    // The two leading words are the ends of the definition and constants sections, which are empty
    // as long as `hero.def` has no `[Info]` and `hero.cns` is blank. A failed run has no code, so
    // there is nothing to cut.
    const Words code = compileStates(text).code;
    return code.empty() ? code : Words(code.begin() + 2, code.end() - 1);
  }
};

TEST_F(StateFile, ControllersOfOneStatedefShareARecord) {
  // A state number takes two words, low word first: -1 gives 0xFFFF, 0xFFFF and 65536 gives 0, 1.
  // The controllers take that number from the statedef, not the 9 in their own header. Those with
  // type Null or no type vanish, and `[EOF]` hides the last statedef.
  EXPECT_EQ(recordsOf("ignored\n[Statedef -1]\n[Statedef 65536]\n"
                      "[State 9, a]\ntype = Turn\n[State b]\ntype = Null\n[State c]\nx = 1\n"
                      "[Command]\nname = 1\n[State d]\ntype = Gravity\n"
                      "[EOF]\n[Statedef 2]"),
            (Words{0, 0xFFFF, 0xFFFF, vxEND, 0, 0, 1, vxEND,  //
                   1, 0, 1, 590, vxEND, 542, vxEND, vxEND}));
}

TEST_F(StateFile, LinesAreSortedAndAGapDropsTheHigherTriggers) {
  const Words records = recordsOf(
      "[Statedef 0]\n[State 0]\n"
      "id = 1\npausemovetime = 1\ntrigger2 = 1\nignorehitpause = 1\ntrigger4 = 1\ntrigger1 = 1\n"
      "type = Explod\nfacing = 1\nsupermovetime = 1\ntriggerall = 1\npersistent = 1\ntrigger1 = 1");
  Words kinds;
  // The statedef record takes four words, and the next record's header and controller id four
  // more, so the lines start at 8. The value 1 is a one-word push, which makes a line three words:
  // length, kind, push. `trigger4` is missing from the kinds because there is no `trigger3`.
  for (size_t at = 8; records.at(at) != vxEND; at += 3) kinds.push_back(records[at + 1]);
  EXPECT_THAT(kinds, ElementsAre(4, 5, 5, 6, 1174, 1127, 1230, 1172, 1126, 1077));
}

TEST_F(StateFile, AnEmptyLastValueDoesNotSwallowTheNextController) {
  for (const char* last : {"HitDef\nattr =", "HitBy\nvalue =", "Projectile\nhitflag =",
                           "AssertSpecial\nflag =", "ReversalDef\nreversal.attr ="}) {
    const Words records =
        recordsOf("[Statedef 0]\n[State a]\ntype = "s + last + "\n[State b]\ntype = Turn");
    // The end of the first controller must come directly before 590, the id of Turn.
    EXPECT_THAT(std::span(records).last(4), ElementsAre(vxEND, 590, vxEND, vxEND)) << last;
  }
}

TEST_F(StateFile, LinesSurviveEveryLineEndAndAnyCommentEncoding) {
  const Words expected = recordsOf("[Statedef 0]\nanim = 2\nctrl = 3\n");
  // Covers CRLF, a lone CR and a missing last line end. A lead byte at the end of a comment must
  // not swallow the CR behind it, and a zero byte ends the value, so ` + 1` is ignored.
  for (const std::string& text : {"[statedef 0]\r\n\t anim=2 \t\rCTRL = 3"s,
                                  "[Statedef 0] ; あ\nanim = 2 ; \x81\rctrl = 3;\x81"s,
                                  "[Statedef 0]\nanim = 2\0 + 1\nctrl = 3"s}) {
    EXPECT_EQ(recordsOf(text), expected) << text;
  }
}

TEST_F(StateFile, TextsKeepTheirCaseAndTheirSecondBytes) {
  // The second bytes of these two characters read as a small letter and as a bracket.
  const std::string word = utf8ToShiftJis("チー");
  const std::string longText(10000, 'x');
  // Unquoted text is put in upper case, quoted text is not. A semicolon starts a comment even
  // inside quotes, which leaves `Cut` without its closing quote and trailing blank.
  const Compilation result = compileLine(
      "Helper", "name = " + word + "a\nname = \"Cut ; here\"\nname = \"" + longText + '"');
  EXPECT_THAT(result.strings, ElementsAre(word + "A", "Cut", longText));
  EXPECT_THAT(compileLine("Helper", "name = \x83\x61").strings, ElementsAre("\x83\x61"));
}

TEST_F(StateFile, BadLinesAreReportedAndTheFileGoesOn) {
  // The lines are in upper case because the log repeats them that way.
  const struct {
    const char* type;
    const char* line;
    const char* reason;
  } cases[] = {
      {"Statedef", "VALUE = 1", "知らないプロパティです。"},
      {"Statedef", "ANIM 1", "= がありません。"},
      {"Statedef", "TYPE = I", "S,C,A,L,Uで指定してください"},
      {"Statedef", "MOVETYPE = S", "A,I,H,Uで指定してください"},
      {"Statedef", "PHYSICS =", "S,C,A,N,Uで指定してください"},
      {"Turn", "TRIGGER31 = 1", "知らないプロパティです。"},
      {"Turn", "TRIGGER01 = 1", "知らないプロパティです。"},
      {"Turn", "PERSISTENT 0", "= がありません。"},
      {"Turn", "TYPE = DANCE", "知らないStateControlerです。"},
  };
  for (const auto& bad : cases) {
    const Compilation result = compileLine(bad.type, bad.line);
    EXPECT_THAT(result.log,
                HasSubstr(bad.reason + "\nこの行は変換できませんでした。\n"s + bad.line + "\n"));
    EXPECT_EQ(listLine(result), "dropped") << bad.line;
  }

  // The second type is reported but does not replace the first: 590 is still Turn.
  const Compilation twice = compileLine("Turn", "type = Gravity");
  EXPECT_THAT(twice.log, HasSubstr("Stateセクション内に複数のTYPEが定義されています。\n[0000:0]"));
  EXPECT_THAT(twice.code, testing::Contains(590));
}

TEST_F(StateFile, ABadStatedefHeaderKeepsTheSectionAndAnUnknownOneEndsIt) {
  // The two bad headers leave statedef 1 open, so `anim` lands in it. After the unknown section
  // `ctrl` belongs to nothing and is dropped.
  const std::string text =
      "[Statedef 1]\n[Statedef 1.5]\n[Statedef 5, x]\nanim = 0\n[Statedef2]\nctrl = 0";
  EXPECT_EQ(recordsOf(text), (Words{0, 1, 0, 2, 768, 191, vxEND}));
  EXPECT_THAT(compileStates(text).log, HasSubstr("ステート番号が変です。[STATEDEF 1.5]\n"
                                                 "]がありません。[STATEDEF 5, X]\n"
                                                 "未知のセクションがあります。[STATEDEF2]\n"));
}

TEST_F(StateFile, FailsWhenEmptyOrWhenAControllerComesFirst) {
  // A file of no bytes fails, while the single line end that `Workshop` writes by default is
  // accepted.
  EXPECT_EQ(compileStates("").status, drunvik::kBadStates);

  // The common file is converted before `hero.st`, so the log shows its state number 7 in the
  // header of the early controller.
  write("data/common.cns", "[Statedef 7]");
  const Compilation early = compileStates("[State 0]\ntype = Turn\n[Statedef 0]");
  EXPECT_EQ(early.status, drunvik::kBadStates);
  EXPECT_THAT(early.log, HasSubstr("[0000:1][0000:7][0000:590]"));
}

TEST_F(StateFile, FailsRatherThanWriteALineThatReadsAsAnEndMarker) {
  // The kind, one push, and two words for each addition.
  const std::string longest = "value = 1" + repeated("+1", (kMaxLineWords - 2) / 2);
  // Index 10 is the line's length word: two section ends, four words of statedef and four of state
  // header and id come before it.
  EXPECT_EQ(compileLine("CtrlSet", longest).code.at(10), kMaxLineWords);

  // Cutting off the eight characters of `value = ` lets a minus sign go in front. It adds one
  // word, and the length would become 65535, the value of `vxEND`.
  const Compilation tooLong = compileLine("CtrlSet", "value = -" + longest.substr(8));
  EXPECT_EQ(tooLong.status, drunvik::kBadStates);
  EXPECT_THAT(tooLong.log, testing::EndsWith("行が長すぎます。(65534ワードまで)\n"));
}

TEST_F(StateFile, FailsRatherThanLetStringIndicesWrap) {
  std::string info = std::string(kFiles) + "[Info]\n";
  for (size_t index = 0; index < kMaxImageStrings; ++index) {
    info += "name=N" + std::to_string(index) + "\n";
  }
  // This also leaves the full definition on disk, and the next run depends on it: `compileLine`
  // replaces just `hero.st`, so its one string is the one too many.
  EXPECT_EQ(compileDefinition(info).strings.size(), kMaxImageStrings);

  const Compilation oneMore = compileLine("Helper", "name = more");
  EXPECT_EQ(oneMore.status, drunvik::kBadStates);
  EXPECT_THAT(oneMore.log, testing::EndsWith("文字列が多すぎます。(65535個まで)\n"));
  EXPECT_EQ(compileDefinition(info + "name = more").status, drunvik::kBadDefinition);
}

TEST_F(StateFile, DamageNeverBreaksTheCompiler) {
  const std::string good =
      "[Statedef -2]\nmovetype=I\nvelset=1,,2\n[State a]\ntype=HitDef\n"
      "trigger1=helper(1),animelem=2,>(var(1):=3)||command=\"x\"&&time=[1,2)\n"
      "attr=S,NA\nhitflag=M+\nhitsound=S1,2\n[State b]\ntype=VarSet\nvar(1)=projhit1=1,<2";
  for (size_t at = 1; at < good.size(); ++at) {
    for (const std::string& damage : {""s, "\n"s, "\""s, "\x81"s, "\0"s}) {
      // Replaces one byte at a time. The other files stay intact, so a failure can only come from
      // the states, and after a success `run` also checks that the image is consistent.
      const int status = compileStates(std::string(good).replace(at, 1, damage)).status;
      EXPECT_THAT(status, testing::AnyOf(drunvik::kSuccess, drunvik::kBadStates));
    }
  }
}

}  // namespace
