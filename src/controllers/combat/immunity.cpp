// Which attacks the character accepts.

#include <algorithm>
#include <array>
#include <span>

#include "chara/chara.h"
#include "controllers/handlers.h"

namespace {

/// The state letters and the attack codes together.
constexpr size_t kLongestImmunity = 30;

/// Copies as many of `values` as leave room in `words` for the end mark.
void storeAttrList(std::span<const vxParam> values, std::span<int> words, int endMark) {
  const auto kept = values.first(std::min(values.size(), words.size() - 1));
  *std::ranges::transform(kept, words.begin(), &vxParam::toInt).out = endMark;
}

}  // namespace

// The slots share one time, so filling either brings the other back into force as well.
int ctrlNotHitBy(vxEnv* env) {
  constexpr std::array kSlotParams = {Param::Value, Param::Value2};
  gmHitDef& state = env->getSelf()->hitState;
  for (size_t index = 0; index < kSlotParams.size(); ++index) {
    const auto attr = env->params.values(kSlotParams[index]);
    if (attr.size() > kLongestImmunity) break;
    if (attr.empty()) continue;

    NotHitBySlot& slot = state.notHitBy[index];
    slot.stateBits = attr.front().toInt();
    storeAttrList(attr.subspan(1), slot.attrs, 0);
    state.notHitByTime = env->params.valueOr(ifDefined(Param::Time), 1);
  }
  return kContinue;
}

int ctrlHitOverride(vxEnv* env) {
  const vxParams& params = env->params;
  auto& overrides = env->getSelf()->hitState.overrides;
  const int slot = params.valueOr(Param::Slot, 0);
  if (!isIndexOf(slot, std::ssize(overrides))) return kContinue;
  if (!params.has(Param::Attr)) return kContinue;

  overrides[slot] = {.stateNo = params.valueOr(ifDefined(Param::StateNo), -1),
                     .time = params.valueOr(ifDefined(Param::Time), 1),
                     .flag = params.valueOr(Param::ForceAir, false)};
  storeAttrList(params.values(Param::Attr), overrides[slot].attrWords, HitOverride::kEndMark);
  return kContinue;
}

// Scripts may use these two, but hits take no notice of them.
int ctrlHitBy(vxEnv* /*env*/) { return kContinue; }
int ctrlReversalDef(vxEnv* /*env*/) { return kContinue; }
