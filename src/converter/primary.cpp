/*
 * Compiles one operand at the head of the line's remaining tokens. A number becomes a push;
 * otherwise a redirection word may be consumed first, and the keyword after it picks the rule
 * whose form compiles the trigger. Tokens are taken and code is emitted through the shared
 * LineCompiler, so the order of the calls is the order of the code.
 */
#include "converter/primary.h"

#include <optional>

#include "converter/trigger_forms.h"
#include "platform/console.h"

namespace drunvik {
namespace {

/// A word that makes the trigger after it read another character.
struct Redirection {
  std::string_view word;
  // An empty opcode forbids that way of writing: PLAYERID needs an id in parentheses, and PARENT,
  // ROOT and PARTNER refuse one.
  std::optional<vxOpcode> plain;
  std::optional<vxOpcode> withId;
};

constexpr Redirection kRedirections[] = {
    {"PARENT", vxFUNC_REDIR_PARENT, std::nullopt},
    {"ROOT", vxFUNC_REDIR_ROOT, std::nullopt},
    {"PARTNER", vxFUNC_REDIR_PARTNER, std::nullopt},
    {"HELPER", vxFUNC_REDIR_HELPER, vxFUNC_REDIR_HELPER_ID},
    {"TARGET", vxFUNC_REDIR_TARGET, vxFUNC_REDIR_TARGET_ID},
    {"ENEMY", vxFUNC_REDIR_ENEMY, vxFUNC_REDIR_ENEMY_ID},
    {"ENEMYNEAR", vxFUNC_REDIR_ENEMYNEAR, vxFUNC_REDIR_ENEMYNEAR_ID},
    {"PLAYERID", std::nullopt, vxFUNC_REDIR_PLAYERID},
};

const Redirection* acceptRedirection(TokenCursor& tokens) {
  for (const Redirection& redirection : kRedirections) {
    if (tokens.acceptWord(redirection.word)) return &redirection;
  }
  return nullptr;
}

// redirection = word [ "(" expression ")" ] ","
bool compileRedirection(LineCompiler& line, const Redirection& redirection) {
  // Taken before the id is compiled, so that going back to it drops the id's code as well, as in
  // `enemy(2), pi`.
  const CodeEmitter::Snapshot before = line.code.snapshotRecord();
  const bool hasId = line.tokens.at(TokenKind::OpenParen);
  const auto opcode = hasId ? redirection.withId : redirection.plain;
  if (!opcode || (hasId && !line.compileArguments(1))) return false;
  if (!line.tokens.accept(TokenKind::Comma)) return false;

  // These two are mere pushes, which would leave the redirection to the next trigger.
  if (line.tokens.at(kindOf(Trigger::E)) || line.tokens.at(kindOf(Trigger::Pi))) {
    line.code.restoreRecord(before);
  } else {
    // Follows the id's code and precedes the trigger's, which compilePrimary compiles next.
    line.code.emitOpcode(*opcode);
  }
  return true;
}

// trigger = keyword form
bool compileTrigger(LineCompiler& line) {
  // The token is consumed even if no rule fits it.
  const TriggerRule* rule = findTriggerRule(line.tokens.take().kind);
  if (rule) return rule->form(line, *rule);
  console::print("vxFUNC_???????????????\n");
  return false;
}

}  // namespace

// primary = integer | real | [ redirection ] trigger
bool compilePrimary(LineCompiler& line) {
  if (line.tokens.at(TokenKind::Integer)) {
    line.code.emitPushInt(line.tokens.take().intValue());
    return true;
  }
  if (line.tokens.at(TokenKind::Real)) {
    line.code.emitPushFloat(line.tokens.take().floatValue());
    return true;
  }
  const Redirection* redirection = acceptRedirection(line.tokens);
  if (redirection && !compileRedirection(line, *redirection)) return false;
  return compileTrigger(line);
}

}  // namespace drunvik
