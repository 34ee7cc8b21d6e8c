#include "seeds.h"

#include "text_mutator.h"

namespace {

/// Enough for any text of the sample and for the first entries of an archive.
constexpr size_t kLongestSeed = 16'384;
constexpr int kMadeUpStateCount = 400;

/// Helpers that spawn helpers, explods and projectiles that never end, which fills a side's room in
/// its first frame and tries for more in every frame after.
constexpr const char* kEndlessSpawner = R"([Statedef 0]
[State 0]
type = Helper
trigger1 = 1
[State 0]
type = Explod
trigger1 = 1
anim = 0
removetime = -1
[State 0]
type = Projectile
trigger1 = 1
)";

/// Each state of the sample alone, and states with the controllers that the sample does not use.
std::vector<std::string> singleStates(const Sandbox& sandbox) {
  std::vector<std::string> states;
  for (const std::string& file : sandbox.list(".cns")) {
    const std::string text = sandbox.read(file);
    for (size_t start = 0, end = 0; start < text.size(); start = end) {
      end = text.find("[Statedef", start + 1);
      states.push_back(text.substr(start, end - start));
    }
  }
  states.emplace_back(kEndlessSpawner);
  TextMutator mutator(kScriptWords);
  for (int count = 0; count < kMadeUpStateCount; ++count) {
    states.push_back("[Statedef 0]\n" + mutator.controller() + mutator.controller());
  }
  return states;
}

}  // namespace

std::vector<std::string> makeSeeds(const Target& target, Sandbox& sandbox) {
  std::vector<std::string> seeds;
  const auto addFiles = [&] {
    for (const std::string& file : sandbox.list(target.seeds)) {
      seeds.push_back(sandbox.read(file).substr(0, kLongestSeed));
    }
  };
  addFiles();
  sandbox.shrink();
  addFiles();

  if (target.vocabulary == kScriptWords) {
    for (const std::string& state : singleStates(sandbox)) seeds.push_back(state);
  } else if (target.seeds == ".bin") {
    for (const std::string& state : singleStates(sandbox)) {
      sandbox.tryWith("chars/probe/probe.st", state, compileFighter);
      seeds.push_back(sandbox.read(target.file));
    }
  }
  return seeds;
}
