#include "app/game.h"
#include "core/data_path.h"

// The program takes no options.
int main(int argc, char* argv[]) {
  if (argc > 0) setProgramDir(Path::fromHost(argv[0]));
  const int status = initSystem() ? runGame() : kStartFailed;
  shutdownSystem();
  return status;
}
