#pragma once

#include <filesystem>
#include <string>

#include "artist/source.h"

namespace artist {

/// The bytes of the file `output`, whose extension says what to take from the source:
///
///     NAME.sff  every `sprite`
///     NAME.snd  every `sound`
///     NAME.fnt  the `font NAME`
///     NAME.act  the palette as `costume NAME` recolours it
std::string encodeArchive(const Source& source, const std::filesystem::path& output);

}  // namespace artist
