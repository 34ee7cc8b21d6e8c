/*
 * Builds each candidate path from directory plus name and returns the first that exists; the
 * program's directory has to be set beforehand, since two of the candidates start with it.
 */
#include "core/data_path.h"

#include <string>

#include "platform/file.h"

namespace {

Path programDir;

}  // namespace

void setProgramDir(const Path& program) { programDir = program.directory(); }

ResolvedPath resolveDataPath(const Path& referringPath, std::string_view name) {
  const std::string spelled = withBackslashes(name);
  for (const Path& directory : {referringPath.directory(), programDir + "data\\", programDir}) {
    if (fileExists(directory + spelled)) return {directory + spelled, true};
  }
  return {programDir + spelled, false};
}
