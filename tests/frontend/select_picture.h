#pragma once

#include <string>

/// What the rig's select screen shows, in words: the faces as "ann vs bob"; each cursor as its set,
/// a colon or (once done) an equals sign, and its cell; the open team menus as side and title; and
/// the stage caption.
std::string selectPicture();

/// The rows of a side's team menu. An icon is a plus sign and an empty icon a minus sign.
std::string teamMenuRows(int side);
