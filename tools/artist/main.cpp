// Turns an art file into one of the engine's binary files. sample/art/README.md has the language.

#include <cstdlib>
#include <iostream>

#include "artist/archives.h"
#include "platform/file.h"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "usage: artist SOURCE.art OUTPUT.{sff,snd,fnt,act}\n";
    return EXIT_FAILURE;
  }
  try {
    const std::string bytes = artist::encodeArchive(artist::Source(argv[1]), argv[2]);
    if (writeFile(Path::fromHost(argv[2]), bytes)) return EXIT_SUCCESS;
    std::cerr << "cannot write " << argv[2] << '\n';
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
  }
  return EXIT_FAILURE;
}
