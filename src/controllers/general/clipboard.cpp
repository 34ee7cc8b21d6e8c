// Writing the debug clipboard.

#include "controllers/general/clipboard.h"

#include <optional>

#include "controllers/handlers.h"

namespace {

/// A text is appended whole, and only if the clipboard then holds fewer bytes than this.
constexpr size_t kAppendLimit = 4090;

std::optional<ClipboardText> findText(const vxEnv* env) {
  const auto index = env->params.findInt(Param::Text);
  if (!index) return std::nullopt;
  return formatClipboardText(env->getString(*index), env->params.values(Param::Params));
}

}  // namespace

int ctrlDisplayToClipboard(vxEnv* env) {
  const auto text = findText(env);
  if (!text) return kStopState;
  vxClipboard = *text;
  return kContinue;
}

int ctrlAppendToClipboard(vxEnv* env) {
  const auto text = findText(env);
  if (text && vxClipboard.view().size() + text->view().size() < kAppendLimit) {
    vxClipboard.append(text->view());
  }
  return kContinue;
}

int ctrlClearClipboard(vxEnv* /*env*/) {
  vxClipboard.clear();
  return kContinue;
}
