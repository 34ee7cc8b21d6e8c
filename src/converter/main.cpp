/*
 * Runs the converter on the arguments after the program name, if any.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "converter/converter.h"

int main(int argc, char* argv[]) {
  const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  return drunvik::run(arguments);
}
