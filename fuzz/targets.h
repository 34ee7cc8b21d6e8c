#pragma once

#include <string_view>

#include "exercises.h"

/// One kind of file to fuzz.
struct Target {
  std::string_view name;
  /// The file of the shrunk sandbox that an input replaces.
  const char* file;
  /// The sample's files whose names end in this are the seeds.
  std::string_view seeds;
  void (*exercise)(const std::string& file);
  /// For text, the sources that hold its keywords; see `TextMutator`.
  std::string_view vocabulary = "";
};

inline void compileAndTour(const std::string& file) {
  compileFighter(file);
  tourStates(file);
}

inline constexpr std::string_view kScriptWords = "scriptimage|converter";

inline constexpr Target kTargets[] = {
    {"states_fight", "chars/probe/probe.st", ".cns", compileAndTour, kScriptWords},
    {"script_image", "chars/probe/probe.bin", ".bin", tourStates},
    {"sprites", "data/effects.sff", ".sff", drawSprites},
    {"sounds", "data/effects.snd", ".snd", playSounds},
    {"font", "data/small.fnt", ".fnt", drawText, "graphics/font"},
    {"animation", "data/effects.air", ".air", playActions, "graphics/air"},
    {"commands", "chars/probe/probe.cmd", ".cmd", matchCommands, "input"},
    {"stage", "stages/pier.def", "pier.def", roamStage, "stage"},
    {"character", "chars/probe/probe.def", "probe.def", tourStates, "chara"},
    {"palette", "chars/probe/probe.act", ".act", tourStates},
    {"fight_def", "data/fight.def", "fight.def", playRound, "fight|graphics/air"},
    {"screen_pack", "data/system.def", "system.def", browseScreens, "frontend|stage"},
    {"roster", "data/select.def", "select.def", pickFighters, "selection"},
    {"compile_definition", "chars/probe/probe.def", ".def", compileFighter, "converter/def"},
    {"compile_constants", "chars/probe/probe.cns", ".cns", compileAndTour, "scriptimage/constants"},
    {"compile_states", "chars/probe/probe.st", ".cns", compileFighter, kScriptWords},
};
