#pragma once

#include "converter/line_compiler.h"
#include "scriptimage/trigger_words.h"

namespace drunvik {

/// How one trigger is written, and the opcodes that it becomes.
// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): the table reads best in this order.
struct TriggerRule {
  /// Compiles what follows the keyword: the arguments' code, the opcode, its operand words.
  using Form = bool(LineCompiler& line, const TriggerRule& rule);

  Trigger trigger;
  Form* form;
  vxOpcode opcode;
  /// The opcode of the form's other spelling: with !=, with Y, or with one more argument.
  vxOpcode variant;
};

/// Null unless `kind` is that of a trigger word.
const TriggerRule* findTriggerRule(TokenKind kind);

/// Their grammar rules stand with their definitions.
namespace trigger_form {

TriggerRule::Form plain, stateTime, eulersNumber, pi;
TriggerRule::Form oneArgument, twoArguments, threeArguments, optionalArgument, numHelper;
TriggerRule::Form component, stringComparison;
TriggerRule::Form moveLetter, stateLetter, physicsLetter, teamMode;
TriggerRule::Form constantName, hitVarName, specialFlagName;
TriggerRule::Form animElem, hitDefAttr, projectileEvent, timeMod;

}  // namespace trigger_form
}  // namespace drunvik
