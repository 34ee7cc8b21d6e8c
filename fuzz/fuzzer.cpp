// What libFuzzer calls.
//
//   velmora_fuzz                          lists the targets
//   velmora_fuzz TARGET --seed FOLDER     writes the target's seeds
//   velmora_fuzz TARGET ARGUMENT...       fuzzes it, or replays inputs, as libFuzzer is told to

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <span>

#include "seeds.h"
#include "text_mutator.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

// LLVMFuzzerInitialize points this into kTargets before any of the functions that read it run.
const Target* target = nullptr;

// Built on first use, so that merely listing the targets does not copy the sample.
Sandbox& sandbox() {
  static Sandbox instance;
  return instance;
}

std::string_view asText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

[[noreturn]] void listTargets(int status) {
  for (const Target& each : kTargets) std::cout << each.name << '\n';
  std::exit(status);
}

// makeSeeds needs a sandbox that is not shrunk yet, so this has to run before LLVMFuzzerInitialize
// shrinks it.
[[noreturn]] void writeSeeds(const std::string& folder) {
  int number = 0;
  for (const std::string& seed : makeSeeds(*target, sandbox())) {
    std::ofstream(folder + "/seed" + std::to_string(++number), std::ios::binary) << seed;
  }
  std::exit(EXIT_SUCCESS);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const std::span arguments(*argv + 1, *argc - 1);
  if (arguments.empty()) listTargets(EXIT_SUCCESS);
  target = std::ranges::find(kTargets, std::string_view(arguments[0]), &Target::name);
  if (target == std::end(kTargets)) listTargets(EXIT_FAILURE);
  if (arguments.size() == 3 && arguments[1] == std::string_view("--seed")) writeSeeds(arguments[2]);

  sandbox().shrink();
  // libFuzzer must not take the target's name for an input.
  arguments[0] = **argv;
  // The slot of the target's name now holds the program's, so dropping the first slot turns
  // `velmora_fuzz font corpus` into `velmora_fuzz corpus`.
  ++*argv;
  --*argc;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  sandbox().tryWith(target->file, asText(data, size), target->exercise);
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned seed) {
  // Targets without a vocabulary get only libFuzzer's own byte changes. The others get them for a
  // third of the seeds, so that malformed text is tried too.
  if (target->vocabulary.empty() || seed % 3 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  static TextMutator mutator(target->vocabulary);
  // The mutated text is a string of its own, so its source in `data` can be overwritten. The copy
  // stops at maxSize and returns the number of bytes written, which is the new size.
  return mutator.mutate(asText(data, size)).copy(reinterpret_cast<char*>(data), maxSize);
}
