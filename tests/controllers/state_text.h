#pragma once

#include <string>
#include <string_view>

// These tests write controllers in a shorthand. `|` separates the controllers and `;` their lines,
// the type coming first: "VelSet; x = 2 | Turn". A controller fires in every frame, unless it has
// trigger lines, or its type is followed by the one state time at which it does: "Turn @0".

/// The state file's text for a state with these controllers.
std::string stateOf(int number, std::string_view controllers);

/// The same for a state in which the character is being hit.
std::string hitStateOf(int number, std::string_view controllers);

/// The same for a state that keeps its targets, and reaches the enemy with its attack box.
std::string attackStateOf(int number, std::string_view controllers);
