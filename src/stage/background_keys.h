#pragma once

#include <string_view>

#include "core/def_map.h"
#include "graphics/air.h"
#include "graphics/sprite_archive.h"
#include "stage/background.h"

/// The element that one section describes, at its start. Where `sprites` or `animations` is null,
/// or lacks what the section names, the element shows nothing.
gmStageBG readBackground(const sDefMap& definitions, std::string_view section,
                         const gmSpriteArchive* sprites, const gmAir* animations);
