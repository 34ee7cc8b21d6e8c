/*
 * Compiles what stands behind a line's head: a trigger line gives one expression, and a parameter
 * line goes to the value form found for its controller and parameter.
 */
#include "converter/controller_line.h"

#include "converter/param_table.h"

namespace drunvik {

// trigger-line   = head "=" expression
// parameter-line = head [ "(" expression ")" ] "=" value
bool compileControllerLine(LineCompiler& line, Controller controller, uint16_t lineKind) {
  if (isTriggerLine(lineKind)) {
    return line.tokens.accept(TokenKind::Equal) && line.compileExpression();
  }

  const auto param = static_cast<Param>(lineKind);
  // The index is compiled first, so its code precedes whatever the form emits.
  const bool indexed = param == Param::Var || param == Param::FVar || param == Param::SysVar;
  if (indexed && !line.compileArguments(1)) return false;
  if (!line.tokens.accept(TokenKind::Equal)) return false;

  ValueForm* const form = findValueForm(controller, param);
  return form && form(line);
}

}  // namespace drunvik
