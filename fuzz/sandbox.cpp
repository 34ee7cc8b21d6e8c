/*
 * Keeps a temporary copy of the sample game in which exercises run against one replaced file at a
 * time. The constructor copies the game and swaps its sounds for brief silent ones; shrink then
 * overwrites sprites, fonts and some texts and compiles the probe fighter, so it has to come
 * before any use of chars/probe/. tryWith puts the given bytes in place, runs the exercise and
 * restores that one file. Other files that the exercise writes stay, which is how makeSeeds can
 * read a freshly compiled script image.
 */
#include "sandbox.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "exercises.h"
#include "graphics/sound_archive.h"
#include "graphics/sprite_archive.h"
#include "pack/font_file.h"
#include "pack/sound_file.h"
#include "platform/console.h"
#include "platform/file.h"
#include "platform/process.h"
#include "support/block_art.h"
#include "support/fight_folder.h"

namespace {

namespace fs = std::filesystem;

// The probe's actions 0 and 1 reach the other fighter, so any hit definition lands.
constexpr std::pair<std::string_view, std::string_view> kShrunkTexts[] = {
    {"data/select.def", "[Characters]\nprobe, bare.def\nrandomselect\n[ExtraStages]\nbare.def\n"},
    {"bare.def", "[PlayerInfo]\np1startx = -20\np2startx = 20\n[BGdef]\nspr = effects.sff\n"},
    {"data/core.cns",
     "[Statedef -11]\n[State -11]\ntype = PosAdd\ntrigger1 = 1\nx = Vel X\ny = Vel Y\n"},
    {"chars/probe/probe.def",
     "[Info]\nname = \"Probe\"\n[Files]\ncns = probe.cns\nstcommon = probe.cmd\ncmd = probe.cmd\n"
     "st = probe.st\nbin = probe.bin\nsprite = effects.sff\nanim = probe.air\n"
     "sound = effects.snd\npal1 = probe.act\n"},
    {"chars/probe/probe.cns", "[Data]\nlife = 1000\n[Size]\nground.front = 15\nground.back = 15\n"},
    {"chars/probe/probe.cmd", "[Command]\nname = \"holdback\"\ncommand = /$B\n"},
    {"chars/probe/probe.st", "[Statedef 0]\n"},
    {"chars/probe/probe.act", ""},
    {"chars/probe/probe.air",
     "[Begin Action 0]\nClsn1: 1\nClsn1[0] = -90,-40,90,0\nClsn2: 1\nClsn2[0] = -9,-40,9,0\n"
     "1,0, 0,0, -1\n"
     "[Begin Action 1]\nClsn1Default: 1\nClsn1[0] = -90,-40,90,0\n"
     "1,0, 0,0, 1\nLoopstart\n1,0, 3,3, 2, H, A\n"
     "[Begin Action 2]\n-1,0, 0,0, 1\n"},
};

constexpr std::string_view kShrunkFont = "[Def]\nSize = 4,4\nType = Fixed\n[Map]\n0\no\n";

/// The sample's sound numbers, each with a moment of silence.
std::string shortSounds(std::string_view file) {
  // Groups and numbers from 0 to 9 are looked up, so a sound outside that range is left out of the
  // result.
  constexpr int kNumberLimit = 10;
  gmSoundArchive archive;
  archive.loadFromStream(file);
  std::vector<pack::Sound> sounds;
  for (int group = 0; group < kNumberLimit; ++group) {
    for (int number = 0; number < kNumberLimit; ++number) {
      if (archive.find(group, number)) sounds.push_back({group, number, pack::encodeWav({0, 0})});
    }
  }
  return pack::encodeSoundArchive(sounds);
}

/// The same sprite numbers, all linked to one block.
std::string linkedSprites(std::string_view file) {
  gmSpriteArchive archive;
  archive.loadFromStream(file);
  // The block leads the list, and the sprites after it keep their group, number and axis but bring
  // no pixels of their own.
  std::vector sprites{block(kPortraitGroup, 0, {-12, -20, 24, 20}, 1)};
  for (int index = 0; const gmSprite* sprite = archive.getSprite(index); ++index) {
    sprites.push_back({sprite->group, sprite->number, sprite->axisX, sprite->axisY});
    sprites.back().link = 1;
  }
  return pack::encodeSpriteArchive(sprites);
}

}  // namespace

Sandbox::Sandbox() {
  for (const char* name : {"chars", "data", "stages"}) {
    fs::copy(fs::path(SAMPLE_FOLDER) / name, folder_.root() / name, fs::copy_options::recursive);
  }
  // The list is complete before the first write, so rewriting files cannot disturb the walk
  // through the folders.
  for (const std::string& file : list(".snd")) folder_.write(file, shortSounds(read(file)));
}

void Sandbox::shrink() {
  for (const std::string& file : list(".sff")) folder_.write(file, linkedSprites(read(file)));
  for (const std::string& file : list(".fnt")) {
    folder_.write(file, pack::encodeFont({8, 4, 255}, pack::greyPalette(), kShrunkFont));
  }
  for (const auto& [file, text] : kShrunkTexts) folder_.write(file, text);

  // Compiling comes last because it reads the probe's files written above, and its path is
  // relative to the game's folder.
  const WorkingDirectory inside(folder_.root());
  const console::Capture silence;
  compileFighter("chars/probe/probe.def");
}

std::vector<std::string> Sandbox::list(std::string_view suffix) const {
  std::vector<std::string> files;
  for (const fs::path& path : fs::recursive_directory_iterator(folder_.root())) {
    // The suffix is held against the whole path, so it can be an extension such as .sff or a
    // file's name such as pier.def.
    if (path.native().ends_with(suffix)) files.push_back(path.lexically_relative(folder_.root()));
  }
  // Directory iteration has no fixed order. Sorting gives the sweep's cases the same numbers in
  // each process, without which its shares would overlap or miss cases.
  std::ranges::sort(files);
  return files;
}

std::string Sandbox::read(const std::string& file) const {
  return readFile(folder_.path(file)).value();
}

void Sandbox::tryWith(const std::string& file, std::string_view bytes,
                      const std::function<void(const std::string&)>& exercise) const {
  const WorkingDirectory inside(folder_.root());
  const console::Capture silence;
  // The old content is held in memory while the file is overwritten, and is written back at the
  // end.
  const std::string intact = read(file);
  folder_.write(file, bytes);
  resetEngine();
  forgetSelection();
  // Catching the exit here keeps the process alive for the next input and lets the file be
  // restored.
  try {
    exercise(file);
  } catch (const FatalExit&) {
  }
  folder_.write(file, intact);
}
