/*
 * Writes small folders into a TempDir and looks them up again through Path, with either separator,
 * other letter case and awkward characters.
 */
#include "platform/file.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace {

// The second byte of this character is a backslash.
const std::string kTrickyCharacter = "\x95\x5C";

TEST(File, IsFoundWithEitherSeparatorInAnyLetterCase) {
  const TempDir dir;
  dir.write("Chars/Hero/Hero.DEF", "found");
  for (const char* name :
       {"Chars/Hero/Hero.DEF", "chars\\hero\\hero.def", "CHARS/..\\chars/HERO\\HERO.def"}) {
    EXPECT_EQ(readFile(dir.path() + name), "found") << name;
    EXPECT_EQ(readFile(dir.path(name)), "found") << name;
  }
  const WorkingDirectory inside(dir.root());
  EXPECT_EQ(readFile(Path::fromData("chars\\hero\\hero.def")), "found");
}

TEST(File, TheExactNameWins) {
  const TempDir dir;
  // The two names differ only in case, so the temporary folder must lie on a file system that
  // tells them apart.
  dir.write("A.txt", "upper");
  dir.write("a.txt", "lower");
  EXPECT_EQ(readFile(dir.path() + "a.txt"), "lower");
  EXPECT_EQ(readFile(dir.path() + "A.txt"), "upper");
}

TEST(File, ADirectoryIsNoFile) {
  const TempDir dir;
  dir.write("empty", "");
  // An empty file gives an empty text, which is not the same as the missing result expected below.
  EXPECT_EQ(readFile(dir.path() + "empty"), "");
  for (const Path& path : {dir.path(), dir.path() + "missing", dir.path() + "empty\\x", Path()}) {
    EXPECT_FALSE(fileExists(path)) << path.text();
    EXPECT_FALSE(readFile(path)) << path.text();
  }
}

TEST(File, HalfACharacterIsNoSeparator) {
  const TempDir dir;
  dir.write("d/" + kTrickyCharacter + ".def", "found");
  const Path path = dir.path() + ("d\\" + kTrickyCharacter + ".def");
  EXPECT_EQ(readFile(path), "found");
  // The cut comes after "d\\" and not after the 0x5C byte inside the character, and the separator
  // stays on the directory.
  EXPECT_EQ(path.directory(), dir.path() + "d\\");
}

TEST(File, AHostFolderMayHaveAnyName) {
  const TempDir dir;
  // In a host name the backslash is an ordinary letter, while in the data name added to it, it
  // separates folders and "data" still finds "Data".
  for (const std::string folder : {"ゲームあ", "back\\slash"}) {
    dir.write(folder + "/Data/x", "found");
    EXPECT_EQ(readFile(dir.path(folder + "/Velmora").directory() + "data\\x"), "found") << folder;
  }
}

TEST(File, AFailedWriteIsReported) {
  const TempDir dir;
  EXPECT_FALSE(writeFile(dir.path("missing/out"), "x"));
  // On Linux /dev/full can be opened but refuses what is written, so this failure shows later than
  // that of the missing folder.
  EXPECT_FALSE(writeFile(Path::fromHost("/dev/full"), "x"));
}

}  // namespace
